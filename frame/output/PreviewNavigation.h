#pragma once

// Where the preview stands: the page shown (0-based) and how far it is
// scrolled down (pixels).
struct PreviewPosition {
    int page = 0;
    int scroll = 0;
    bool operator==(const PreviewPosition &) const = default;
};

// What the keys need to know: pages, the largest scroll of a page, the
// visible height and one scroll step.
struct PreviewGeometry {
    int pageCount = 1;
    int maxScroll = 0;
    int viewport = 0;
    int step = 0;
};

// The preview's keys, crossing page boundaries: Page Up and Page Down by the
// visible height, Up and Down (and the wheel) by one step, Home and End
// within the page, Ctrl+Home and Ctrl+End to the first and last page.
namespace PreviewNavigation {
PreviewPosition pageUp(PreviewPosition at, const PreviewGeometry &g);
PreviewPosition pageDown(PreviewPosition at, const PreviewGeometry &g);
PreviewPosition lineUp(PreviewPosition at, const PreviewGeometry &g);
PreviewPosition lineDown(PreviewPosition at, const PreviewGeometry &g);
PreviewPosition pageTop(PreviewPosition at);
PreviewPosition pageBottom(PreviewPosition at, const PreviewGeometry &g);
PreviewPosition firstPage();
PreviewPosition lastPage(const PreviewGeometry &g);
} // namespace PreviewNavigation
