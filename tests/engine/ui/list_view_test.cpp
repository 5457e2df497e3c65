/*
 * Checks that a list view shows the right rows while creating about as many cells as fit on the
 * screen. Rows supplies counts, sizes and cells, ListScene wires it to a scrolling list 800 units
 * high, and each test scrolls, jumps or changes the source and compares the rows that have cells
 * with those that should be in view. The list learns of a changed source through ReloadData, so
 * tests call it after each change.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/list_view.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui_test_scene.hpp"

namespace {

using eng::ui::ListCell;
using eng::ui::ListView;
using eng::ui::RectTransform;
using uitest::UiScene;

constexpr int kW = 640, kH = 1136;  // one pixel per canvas unit
constexpr float kRow = 100;
constexpr float kViewHeight = 8 * kRow;

// Rows of 100 units, one notice row of 120 at `noticeRow`; every row asks for a cell of its kind.
class Rows : public eng::Component, public eng::ui::ListViewDataSource {
public:
    int count = 100;
    // No row has index -1, so the list holds plain rows until a test sets this.
    int noticeRow = -1;
    eng::Template song{"SongRow", [](eng::SceneObject& o) {
                           eng::ui::RectTransform::Ensure(o);
                           o.AddComponent<eng::ui::Image>();
                       }};
    eng::Template notice{"NoticeRow", [](eng::SceneObject& o) {
                             eng::ui::RectTransform::Ensure(o);
                             o.AddComponent<eng::ui::Image>();
                         }};

    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int row) override { return row == noticeRow ? 120 : kRow; }
    // Makes the same choice as GetCellViewSize; if the two disagreed, a row would get a cell of
    // the wrong kind for its height.
    ListCell* GetCellView(ListView& list, int row) override {
        return list.GetCellView(row == noticeRow ? notice : song);
    }
};

struct ListScene : UiScene {
    ListScene() : UiScene(kW, kH) {
        auto* canvas = Canvas("Canvas");
        auto* view = Panel("List", canvas, {{0, 0}, {0, 0}, {0, 100}, {400, kViewHeight}, {0, 0}});
        view->Owner().AddComponent<eng::ui::RectMask>();
        scroll = view->Owner().AddComponent<eng::ui::ScrollRect>();
        scroll->SetHorizontal(false);
        auto* content = Object("Content", &view->Owner());
        scroll->SetContent(content->GetComponent<RectTransform>());
        list = view->Owner().AddComponent<ListView>();
        rows = world.CreateObject("Source")->AddComponent<Rows>();
        list->SetDataSource(rows);
        list->ReloadData();
    }

    // The rows that have cells, checked against the ones the viewport shows.
    std::set<int> Shown() const {
        std::set<int> shown;
        for (int i = 0; i < list->NumberOfCells(); ++i)
            if (ListCell* c = list->GetCellViewAtDataIndex(i)) {
                // A recycled cell that was put away must not still be handed out for a row. This
                // is an EXPECT because ASSERT needs a function returning void.
                EXPECT_TRUE(c->Owner().ActiveSelf());
                shown.insert(i);
            }
        return shown;
    }
    // The rows that should show at a scroll position, assuming equal heights, so it does not fit a
    // list with a notice row. A row merely touching an edge is left out: position 0 gives rows 0
    // to 7, position 37 gives 0 to 8, position 100 gives 1 to 8.
    std::set<int> Visible(float position) const {
        std::set<int> rows;
        for (int i = 0; i < list->NumberOfCells(); ++i) {
            float top = i * kRow, bottom = top + kRow;
            if (bottom > position && top < position + kViewHeight) rows.insert(i);
        }
        return rows;
    }

    eng::ui::ScrollRect* scroll;
    ListView* list;
    Rows* rows;
};

TEST(ListView, ScrollingAHundredRowsReusesAboutAScreenfulOfCells) {
    ListScene s;
    EXPECT_EQ(s.Shown(), s.Visible(0));
    // 37 does not divide the row height, so the stops fall at many different offsets within a row.
    // The last one is 9176, short of the end at 100 * 100 - 800 = 9200, hence the separate jump
    // there.
    for (float p = 0; p <= s.list->ScrollSize(); p += 37) {
        s.list->SetScrollPosition(p);
        ASSERT_EQ(s.Shown(), s.Visible(p)) << "at " << p;
    }
    s.list->SetScrollPosition(s.list->ScrollSize());
    EXPECT_EQ(s.list->EndDataIndex(), 99);
    // At most nine rows are in view at once, which leaves room for one spare cell.
    EXPECT_LE(s.list->CellsCreated(), 10);

    // Dragging back up through the event system recycles the same way.
    for (int i = 0; i < 5; ++i) {
        // Raw screen points with y running down: the finger moves 600 pixels down, so five drags
        // scroll back 3000 units.
        s.Drag({200, 300}, {200, 900});
        s.world.Step(1.0 / 60);
    }
    EXPECT_NEAR(s.list->ScrollPosition(), s.list->ScrollSize() - 3000, 0.5f);
    EXPECT_EQ(s.Shown(), s.Visible(s.list->ScrollPosition()));
    EXPECT_LE(s.list->CellsCreated(), 10);
}

TEST(ListView, JumpPutsTheRowAtTheTopOfTheView) {
    ListScene s;
    s.list->JumpToDataIndex(50);
    EXPECT_NEAR(s.list->ScrollPosition(), 5000, 0.01f);
    EXPECT_EQ(s.list->StartDataIndex(), 50);
    // Row 58 starts at 5800, right on the lower edge of the view, and gets no cell.
    EXPECT_EQ(s.list->EndDataIndex(), 57);
    // The row's top edge is the viewport's top edge, on screen.
    auto cell = s.list->GetCellViewAtDataIndex(50)->Owner().GetComponent<RectTransform>();
    auto view = s.scroll->Viewport();
    EXPECT_NEAR(cell->WorldCorners()[3].y, view->WorldCorners()[3].y, 0.01f);

    // Past the end the list stops at its last screenful; out-of-range rows are clamped.
    s.list->JumpToDataIndex(98);
    // Row 98 at the top would need position 9800; the list stops at 9200, where row 92 comes
    // first.
    EXPECT_EQ(s.list->EndDataIndex(), 99);
    EXPECT_EQ(s.list->StartDataIndex(), 92);
    s.list->JumpToDataIndex(-4);
    EXPECT_EQ(s.list->StartDataIndex(), 0);
}

TEST(ListView, ReloadAfterTheCountChanges) {
    ListScene s;
    s.list->JumpToDataIndex(90);
    int made = s.list->CellsCreated();

    s.rows->count = 20;
    s.list->ReloadData();
    // 20 rows are 2000 units high, less the view's 800.
    EXPECT_NEAR(s.list->ScrollPosition(), 1200, 0.01f);  // clamped to the new end
    EXPECT_EQ(s.Shown(), s.Visible(1200));
    // Cells made before the reload are used again, so the count stays the same.
    EXPECT_EQ(s.list->CellsCreated(), made);

    s.rows->count = 3;
    s.list->ReloadData();
    EXPECT_EQ(s.Shown(), (std::set<int>{0, 1, 2}));
    // Three rows are shorter than the view, which leaves nothing to scroll.
    EXPECT_NEAR(s.list->ScrollPosition(), 0, 0.01f);

    s.rows->count = 0;
    s.list->ReloadData();
    EXPECT_TRUE(s.Shown().empty());
    EXPECT_EQ(s.list->StartDataIndex(), -1);
    s.list->JumpToDataIndex(10);  // an empty list does not scroll
    EXPECT_NEAR(s.list->ScrollPosition(), 0, 0.01f);
}

TEST(ListView, RowsOfTwoKindsAndSizesKeepTheirOwnCells) {
    ListScene s;
    s.rows->noticeRow = 5;
    s.list->ReloadData();
    ListCell* notice = s.list->GetCellViewAtDataIndex(5);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->cellIdentifier, "NoticeRow");
    EXPECT_NEAR(notice->Owner().GetComponent<RectTransform>()->Size().y, 120, 0.01f);
    // Row 6 starts after the taller notice row.
    auto* six = s.list->GetCellViewAtDataIndex(6)->Owner().GetComponent<RectTransform>();
    // Five rows of 100 and the notice's 120 make 620, negative because rows run down from the
    // content's top.
    EXPECT_NEAR(six->AnchoredPosition().y, -620, 0.01f);

    // Scrolled far away and back, the notice row gets a notice cell again, never a song cell.
    s.list->JumpToDataIndex(60);
    s.list->JumpToDataIndex(0);
    EXPECT_EQ(s.list->GetCellViewAtDataIndex(5)->cellIdentifier, "NoticeRow");
    EXPECT_EQ(s.list->GetCellViewAtDataIndex(4)->cellIdentifier, "SongRow");
}

TEST(ListView, ASourceThatGoesLeavesAnEmptyList) {
    ListScene s;
    // Destroys the source along with its object, so s.rows must not be used after this. The list
    // has to drop its own pointer too, or the reload would call into a dead object.
    s.world.DestroyImmediate(&s.rows->Owner());
    EXPECT_EQ(s.list->DataSource(), nullptr);
    s.list->ReloadData();
    EXPECT_TRUE(s.Shown().empty());
}

}  // namespace
