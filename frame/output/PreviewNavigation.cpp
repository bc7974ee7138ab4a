/*
 * Computes the next preview position from the present one and the geometry, keeping no state.
 * Stepping back over a page boundary lands at the bottom of the previous page, stepping forward at
 * the top of the next.
 */
#include "frame/output/PreviewNavigation.h"

#include <algorithm>

namespace PreviewNavigation {

PreviewPosition pageUp(PreviewPosition at, const PreviewGeometry &g)
{
    // Page 0 stays in this branch even at scroll 0, so the page never becomes -1.
    if (at.scroll > 0 || at.page == 0)
        return {at.page, std::max(0, at.scroll - g.viewport)};
    return {at.page - 1, g.maxScroll};
}

PreviewPosition pageDown(PreviewPosition at, const PreviewGeometry &g)
{
    const int scroll = at.scroll + g.viewport;
    if (scroll < g.maxScroll)
        return {at.page, scroll};
    if (at.page + 1 < g.pageCount)
        return {at.page + 1, 0};
    return {at.page, g.maxScroll};
}

PreviewPosition lineUp(PreviewPosition at, const PreviewGeometry &g)
{
    if (at.scroll > 0)
        return {at.page, std::max(0, at.scroll - g.step)};
    if (at.page > 0)
        return {at.page - 1, g.maxScroll};
    return at;
}

PreviewPosition lineDown(PreviewPosition at, const PreviewGeometry &g)
{
    // The page turns just from its bottom: with maxScroll 50 and step 20, 40 goes to 50 and then
    // to the next page.
    if (at.scroll >= g.maxScroll && at.page + 1 < g.pageCount)
        return {at.page + 1, 0};
    return {at.page, std::min(g.maxScroll, at.scroll + g.step)};
}

PreviewPosition pageTop(PreviewPosition at) { return {at.page, 0}; }

PreviewPosition pageBottom(PreviewPosition at, const PreviewGeometry &g) { return {at.page, g.maxScroll}; }

PreviewPosition firstPage() { return {0, 0}; }

PreviewPosition lastPage(const PreviewGeometry &g) { return {g.pageCount - 1, g.maxScroll}; }

} // namespace PreviewNavigation
