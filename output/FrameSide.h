#pragma once

// The sides of a text's frame, as flags.
enum FrameSide { SideLeft = 1, SideTop = 2, SideRight = 4, SideBottom = 8 };
