#pragma once
// A recycling list view: a scroll view whose rows come from a data source, which gives the number
// of rows, each row's size along the list and the cell that shows a row. Only rows inside the
// viewport have cells; a cell whose row scrolls out is deactivated and kept, and GetCellView
// hands it out again for the next row that asks for a cell of the same identifier, so a long list
// costs about as many cells as fit on the screen. Rows follow each other from the top (vertical)
// or the left (horizontal) of the content, with spacing between them and padding at the ends.
// The list sits on the object of its ScrollRect and sizes the scroll view's content. It follows
// scrolling as it happens and in LateUpdate. Main thread only.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fresh.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/signal.hpp"

namespace eng {
class Template;
}

namespace eng::ui {

class ListView;
class ScrollRect;

// The view of one row. Rows whose cells share an identifier share recycled cells.
class ListCell : public Cloneable<ListCell> {
public:
    std::string cellIdentifier;

    int DataIndex() const { return dataIndex_; }

private:
    friend class ListView;
    int dataIndex_ = -1;
};

class ListViewDataSource {
public:
    virtual ~ListViewDataSource() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    // The cell for the row, usually from list.GetCellView, filled with the row's content.
    virtual ListCell* GetCellView(ListView& list, int dataIndex) = 0;
};

enum class ListDirection { Vertical, Horizontal };

class ListView : public Cloneable<ListView> {
public:
    ListView() = default;

    // A source that is a component is dropped when that component goes.
    void SetDataSource(ListViewDataSource* source);
    ListViewDataSource* DataSource() const;

    ListDirection Direction() const { return direction_; }
    void SetDirection(ListDirection direction) { direction_ = direction; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetPadding(float start, float end);

    ScrollRect* GetScrollRect() const;

    // Asks the data source for everything again. The scroll position stays (inside the new
    // length).
    void ReloadData();
    // Shows the row at the start of the viewport at once (clamped to the rows there are, and to
    // the end of the list). Nothing happens on an empty list.
    void JumpToDataIndex(int dataIndex);
    // A recycled cell made from this template (or live object), or a new one under the content.
    ListCell* GetCellView(const Template& cellTemplate);
    ListCell* GetCellView(const SceneObject& prefab);

    int NumberOfCells() const { return static_cast<int>(cells_.starts.size()); }
    // The first and last rows that have cells, or -1 when none has.
    int StartDataIndex() const;
    int EndDataIndex() const;
    ListCell* GetCellViewAtDataIndex(int dataIndex) const;
    // Scrolled distance from the start of the list, in canvas units, and its largest value.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ScrollSize() const;
    // Cell objects made so far (recycling keeps this near the number of visible rows).
    int CellsCreated() const { return cells_.cellsCreated; }

    void Awake() override;
    void LateUpdate() override;

    // Places cells for the rows in view and recycles the rest.
    void RefreshActiveCells();

private:
    int Axis() const { return direction_ == ListDirection::Vertical ? 1 : 0; }
    float ViewSize() const;
    float ContentLength() const;
    void SizeContent();
    void Recycle(ListCell& cell);
    void Place(ListCell& cell, int dataIndex);
    SceneObject& CellParent() const;
    ListCell* TakeRecycled(const std::string& identifier);
    ListCell* Adopt(SceneObject* made, const std::string& identifier);
    int RowAt(float position) const;

    ListViewDataSource* source_ = nullptr;
    Ref<Component> sourceOwner_;
    bool sourceIsComponent_ = false;
    ListDirection direction_ = ListDirection::Vertical;
    float spacing_ = 0;
    float paddingStart_ = 0;
    float paddingEnd_ = 0;

    // The rows laid out and the cells made for them; a copy makes its own.
    struct Cells {
        std::vector<float> starts;
        std::vector<float> sizes;
        std::vector<Ref<ListCell>> active;
        std::vector<Ref<ListCell>> recycled;
        int cellsCreated = 0;
        bool refreshing = false;
        Subscription scrolled;
    };
    Fresh<Cells> cells_;
};

}  // namespace eng::ui
