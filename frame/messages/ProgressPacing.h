#pragma once

// Decides when a long operation lets the window process its messages:
// with an interval n, on every (n + 1)-th step; with 0, never.
class ProgressPacing
{
public:
    void start(int interval);
    // Counts one step; true when messages are to be processed now.
    bool step();

private:
    bool m_ref = false;
    int m_krok = 0;
    int m_ind = 0;
};
