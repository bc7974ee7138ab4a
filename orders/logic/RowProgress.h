#pragma once

#include <QString>
#include <functional>

// What a walk over rows reports while it goes, for the window that shows
// it: start with the caption, the number of rows and how many steps pass
// between two refreshes; one step per row; end however the walk ends. Any
// of them may be empty.
struct RowProgress {
    std::function<void(const QString &popis, qsizetype pocet, int krok)> start;
    std::function<void()> step;
    std::function<void()> end;
};

// Starts the report when made, ends it when gone.
class RowProgressScope
{
public:
    RowProgressScope(const RowProgress &progress, const QString &popis, qsizetype pocet, int krok);
    ~RowProgressScope();
    RowProgressScope(const RowProgressScope &) = delete;
    RowProgressScope &operator=(const RowProgressScope &) = delete;

    void step() const;

private:
    const RowProgress &m_progress;
};
