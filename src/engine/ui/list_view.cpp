/*
 * Keeps a start and a size for each row, filled in only by ReloadData, and uses them to find the
 * rows in view. RefreshActiveCells recycles cells that left that range, then asks the data source
 * for the missing ones; the source usually calls back into GetCellView, which reuses a recycled
 * cell or instantiates one. Scroll signals, LateUpdate, SetScrollPosition and ReloadData all lead
 * to that refresh. The setters for source, direction, spacing and padding only store their values,
 * so call ReloadData after them.
 */
#include "engine/ui/list_view.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace eng::ui {

// A source that is also a component is watched through a Ref, so DataSource can tell when it is
// gone. Any other source is a bare pointer and must stay alive as long as it is set here.
void ListView::SetDataSource(ListViewDataSource* source) {
    source_ = source;
    auto* component = dynamic_cast<Component*>(source);
    sourceOwner_ = component;
    sourceIsComponent_ = component != nullptr;
}

ListViewDataSource* ListView::DataSource() const {
    if (sourceIsComponent_ && !sourceOwner_) return nullptr;
    return source_;
}

void ListView::SetPadding(float start, float end) {
    paddingStart_ = start;
    paddingEnd_ = end;
}

ScrollRect* ListView::GetScrollRect() const {
    return Owner().GetComponent<ScrollRect>();
}

void ListView::Awake() {
    if (ScrollRect* scroll = GetScrollRect())
        cells_.scrolled = scroll->onValueChanged.Subscribe([this](Vec2) { RefreshActiveCells(); });
}

void ListView::LateUpdate() {
    RefreshActiveCells();
}

float ListView::ViewSize() const {
    ScrollRect* scroll = GetScrollRect();
    if (!scroll) return 0;
    Rect view = scroll->ViewBounds();
    return Axis() ? view.height : view.width;
}

float ListView::ContentLength() const {
    if (cells_.starts.empty()) return paddingStart_ + paddingEnd_;
    // Spacing lies only between rows: three rows of 50 with spacing 5 and padding 10 start at 10,
    // 65 and 120, and the length is 120 + 50 + 10 = 180.
    return cells_.starts.back() + cells_.sizes.back() + paddingEnd_;
}

float ListView::ScrollSize() const {
    return std::max(0.0f, ContentLength() - ViewSize());
}

float ListView::ScrollPosition() const {
    ScrollRect* scroll = GetScrollRect();
    if (!scroll || !scroll->Content()) return 0;
    Rect view = scroll->ViewBounds();
    Rect content = scroll->ContentBounds();
    // With y up, the scrolled distance is how far the content's top lies above the viewport's:
    // tops at 160 and 100 give 60.
    if (Axis()) return (content.y + content.height) - (view.y + view.height);
    return view.x - content.x;
}

void ListView::SetScrollPosition(float position) {
    ScrollRect* scroll = GetScrollRect();
    if (!scroll) return;
    float range = ScrollSize();
    float p = std::clamp(position, 0.0f, range);
    // Ends any movement still under way, which would carry the list off the position set here.
    scroll->StopMovement();
    if (range > 0) {
        if (Axis())
            scroll->SetVerticalNormalizedPosition(1 - p / range);
        else
            scroll->SetHorizontalNormalizedPosition(p / range);
    }
    RefreshActiveCells();
}

// Pins the content to the list's start edge and stretches it across the other axis. With the pivot
// on that edge, a change of length moves only the far end. Clamp then brings the scroll position
// back inside a list that became shorter.
void ListView::SizeContent() {
    ScrollRect* scroll = GetScrollRect();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    float length = ContentLength();
    if (Axis()) {
        if (content->AnchorMin() != Vec2{0, 1} || content->AnchorMax() != Vec2{1, 1})
            content->SetAnchors({0, 1}, {1, 1});
        if (content->Pivot() != Vec2{0.5f, 1}) content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, length});
    } else {
        if (content->AnchorMin() != Vec2{0, 0} || content->AnchorMax() != Vec2{0, 1})
            content->SetAnchors({0, 0}, {0, 1});
        if (content->Pivot() != Vec2{0, 0.5f}) content->SetPivot({0, 0.5f});
        content->SetSizeDelta({length, 0});
    }
    scroll->Clamp();
}

void ListView::ReloadData() {
    // Covers a ScrollRect that was not there yet when Awake ran; without the subscription the list
    // would follow scrolling only in LateUpdate.
    if (!cells_.scrolled.Active() && GetScrollRect()) Awake();
    // Active cells go to the recycled list before the rows are cleared, so the refresh below can
    // reuse them and the source fills them afresh.
    for (const Ref<ListCell>& cell : cells_.active)
        if (cell) Recycle(*cell);
    cells_.active.clear();
    cells_.starts.clear();
    cells_.sizes.clear();
    ListViewDataSource* source = DataSource();
    int count = source ? source->GetNumberOfCells(*this) : 0;
    if (count < 0) {
        Log::Warning("ListView :: {} has a data source that counts {} rows", Name(), count);
        count = 0;
    }
    float at = paddingStart_;
    for (int i = 0; i < count; ++i) {
        // A negative size counts as 0, so that, unless the spacing is negative, the starts never
        // decrease; the binary search in RowAt needs them in order.
        float size = std::max(0.0f, source->GetCellViewSize(*this, i));
        cells_.starts.push_back(at);
        cells_.sizes.push_back(size);
        at += size + spacing_;
    }
    SizeContent();
    RefreshActiveCells();
}

void ListView::JumpToDataIndex(int dataIndex) {
    if (cells_.starts.empty()) return;
    int row = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    SetScrollPosition(cells_.starts[static_cast<std::size_t>(row)]);
}

// The last row that starts at or before the position: with starts 0, 55 and 110, position 60 gives
// row 1. A position in the gap after a row gives that row, and one before the first row gives 0.
// There must be at least one row, or the clamp's upper bound would be -1.
int ListView::RowAt(float position) const {
    auto it = std::upper_bound(cells_.starts.begin(), cells_.starts.end(), position);
    int row = static_cast<int>(it - cells_.starts.begin()) - 1;
    return std::clamp(row, 0, NumberOfCells() - 1);
}

void ListView::RefreshActiveCells() {
    // Moving cells or calling the source can lead back here; the inner call returns, so the active
    // list does not change under the loops below.
    if (cells_.refreshing) return;
    cells_.refreshing = true;
    // This empty range stands when there are no rows: every active cell is recycled and none is
    // placed.
    int first = 0, last = -1;
    if (!cells_.starts.empty()) {
        // A row that only touches the viewport's edge (within rounding) is not shown.
        constexpr float kEdge = 0.01f;
        float from = ScrollPosition() + kEdge, to = from + ViewSize() - 2 * kEdge;
        first = RowAt(from);
        // The viewport may start in the gap after a row: a row from 0 to 50 is passed over when
        // from is 52.
        if (cells_.starts[first] + cells_.sizes[first] <= from && first + 1 < NumberOfCells())
            ++first;
        last = RowAt(to);
        if (cells_.starts[last] >= to && last > first) --last;
    }
    // Recycling comes before the source is asked, so cells that just scrolled out can serve the
    // rows that scroll in.
    std::erase_if(cells_.active, [&](const Ref<ListCell>& ref) {
        ListCell* cell = ref.Get();
        if (!cell) return true;
        if (cell->dataIndex_ >= first && cell->dataIndex_ <= last) return false;
        Recycle(*cell);
        return true;
    });
    ListViewDataSource* source = DataSource();
    for (int row = first; source && row <= last; ++row) {
        if (GetCellViewAtDataIndex(row)) continue;
        ListCell* cell = source->GetCellView(*this, row);
        if (!cell) {
            Log::Warning("ListView :: {} got no cell for row {}", Name(), row);
            continue;
        }
        Place(*cell, row);
        // A source may return a cell that is already active for another row; Place has moved it,
        // and it must not be listed twice.
        if (std::find(cells_.active.begin(), cells_.active.end(), Ref<ListCell>(cell)) ==
            cells_.active.end())
            cells_.active.emplace_back(cell);
    }
    cells_.refreshing = false;
}

void ListView::Place(ListCell& cell, int dataIndex) {
    SceneObject& o = cell.Owner();
    if (o.Parent() != &CellParent()) o.SetParent(&CellParent(), KeepPosition::Local);
    cell.dataIndex_ = dataIndex;
    // A source may return a cell it kept itself, without TakeRecycled; left in the recycled list,
    // that cell could be handed out again while it shows this row.
    std::erase_if(cells_.recycled, [&](const Ref<ListCell>& r) { return r.Get() == &cell; });
    RectTransform& r = RectTransform::Ensure(o);
    auto row = static_cast<std::size_t>(dataIndex);
    if (Axis()) {
        r.SetAnchors({0, 1}, {1, 1});
        r.SetPivot({0.5f, 1});
        r.SetSizeDelta({0, cells_.sizes[row]});
        r.SetAnchoredPosition({0, -cells_.starts[row]});
    } else {
        r.SetAnchors({0, 0}, {0, 1});
        r.SetPivot({0, 0.5f});
        r.SetSizeDelta({cells_.sizes[row], 0});
        r.SetAnchoredPosition({cells_.starts[row], 0});
    }
    // Activated last, once its row index, size and position are set.
    o.SetActive(true);
}

void ListView::Recycle(ListCell& cell) {
    cell.dataIndex_ = -1;
    cell.Owner().SetActive(false);
    if (std::find(cells_.recycled.begin(), cells_.recycled.end(), Ref<ListCell>(&cell)) ==
        cells_.recycled.end())
        cells_.recycled.emplace_back(&cell);
}

// The cell comes back still inactive and with row index -1; Place changes both after the source
// has filled it. Dead references are removed first because the loop dereferences each entry.
ListCell* ListView::TakeRecycled(const std::string& identifier) {
    std::erase_if(cells_.recycled, [](const Ref<ListCell>& r) { return !r; });
    for (auto it = cells_.recycled.begin(); it != cells_.recycled.end(); ++it)
        if ((*it)->cellIdentifier == identifier) {
            ListCell* cell = it->Get();
            cells_.recycled.erase(it);
            return cell;
        }
    return nullptr;
}

ListCell* ListView::Adopt(SceneObject* made, const std::string& identifier) {
    if (!made) return nullptr;
    ++cells_.cellsCreated;
    auto* cell = made->GetComponent<ListCell>();
    if (!cell) cell = made->AddComponent<ListCell>();
    if (cell->cellIdentifier.empty()) cell->cellIdentifier = identifier;
    return cell;
}

SceneObject& ListView::CellParent() const {
    ScrollRect* scroll = GetScrollRect();
    return scroll && scroll->Content() ? scroll->Content()->Owner() : Owner();
}

ListCell* ListView::GetCellView(const Template& cellTemplate) {
    if (ListCell* cell = TakeRecycled(cellTemplate.Name())) return cell;
    return Adopt(GetWorld().Instantiate(cellTemplate, &CellParent()), cellTemplate.Name());
}

// A prefab's own cell identifier goes before its name. Adopt leaves a non-empty identifier alone,
// so the key looked up here is the one the new cell is recycled under.
ListCell* ListView::GetCellView(const SceneObject& prefab) {
    const auto* own = prefab.GetComponent<ListCell>();
    std::string identifier =
        own && !own->cellIdentifier.empty() ? own->cellIdentifier : prefab.Name();
    if (ListCell* cell = TakeRecycled(identifier)) return cell;
    return Adopt(GetWorld().Instantiate(prefab, &CellParent()), identifier);
}

// Cells are appended as rows come into view, so the active list is in no row order and must be
// searched in full.
int ListView::StartDataIndex() const {
    int first = -1;
    for (const Ref<ListCell>& r : cells_.active)
        if (ListCell* c = r.Get(); c && (first < 0 || c->dataIndex_ < first)) first = c->dataIndex_;
    return first;
}

int ListView::EndDataIndex() const {
    int last = -1;
    for (const Ref<ListCell>& r : cells_.active)
        if (ListCell* c = r.Get(); c && c->dataIndex_ > last) last = c->dataIndex_;
    return last;
}

ListCell* ListView::GetCellViewAtDataIndex(int dataIndex) const {
    for (const Ref<ListCell>& r : cells_.active)
        if (ListCell* c = r.Get(); c && c->dataIndex_ == dataIndex) return c;
    return nullptr;
}

}  // namespace eng::ui
