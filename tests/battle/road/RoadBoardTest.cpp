/*
 * Checks that RoadBoard reuses the nodes of its marks instead of making new ones. The fixture
 * shows a fresh board before each test, and its helpers walk the node tree to find visible marks
 * by picture name or to count the nodes. Comparing sprite pointers and node counts before and
 * after a refresh then tells a reused mark from a new one.
 */
#include "battle/road/RoadBoard.h"
#include "render/Sprite.h"
#include "support/SceneTest.h"

namespace kavo::test {
namespace {

class RoadBoardTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        m_board = show(makeRef<RoadBoard>(m_tiles));
    }

    RoadBoard& board() { return *m_board; }

    // The shown marks of one picture, wherever they lie in the board.
    std::vector<Sprite*> marks(std::string_view picture) const {
        std::vector<Sprite*> found;
        collect(*m_board, picture, found);
        return found;
    }

    std::size_t nodeCount() const { return countNodes(*m_board); }

private:
    static void collect(Node& node, std::string_view picture, std::vector<Sprite*>& found) {
        for (const Ref<Node>& child : node.getChildren()) {
            // A hidden node is passed over with all that lies below it, so a mark under a hidden
            // parent does not count as shown.
            if (!child->isVisible()) continue;
            if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite && sprite->getPictureName() == picture) {
                found.push_back(sprite);
            }
            collect(*child, picture, found);
        }
    }

    // Counts hidden nodes too, unlike collect, so showing or hiding a mark leaves the number as it
    // was.
    static std::size_t countNodes(Node& node) {
        std::size_t count = 1;
        for (const Ref<Node>& child : node.getChildren()) count += countNodes(*child);
        return count;
    }

    const std::array<std::string, 4> m_tiles{};
    RoadBoard* m_board = nullptr;
};

TEST_F(RoadBoardTest, TheMarksAreMadeOnceAndTheBuffsKeepTheirPulseAcrossRefreshes) {
    board().showEnemyMarks(true);
    // Counted before the first mark is set, so the later comparison also covers the marking
    // itself.
    const std::size_t nodes = nodeCount();
    constexpr std::string_view kPointsMark = "combat/combat_buff_ap.png";

    board().markBuff({2, 0}, BuffType::ActionPoints, true);
    board().markEnemy({3, 1});
    ASSERT_EQ(marks(kPointsMark).size(), 1u);
    Sprite* buff = marks(kPointsMark).front();
    ASSERT_EQ(marks("combat/dingwei.png").size(), 1u);
    Sprite* enemy = marks("combat/dingwei.png").front();
    EXPECT_EQ(buff->getScaleX(), 2);

    stepSeconds(0.5f);
    const auto halfFaded = buff->getOpacity();
    EXPECT_LT(halfFaded, 200);
    // No frame runs between clearing and marking again, which is why the opacity can be compared
    // exactly.
    board().clearMarks();
    EXPECT_TRUE(marks(kPointsMark).empty());
    EXPECT_TRUE(marks("combat/dingwei.png").empty());
    board().markBuff({2, 0}, BuffType::ActionPoints, true);
    board().markEnemy({3, 1});
    EXPECT_EQ(marks(kPointsMark), std::vector{buff});
    EXPECT_EQ(marks("combat/dingwei.png"), std::vector{enemy});
    EXPECT_EQ(buff->getOpacity(), halfFaded) << "the pulse goes on where it was";
    EXPECT_EQ(nodeCount(), nodes);

    // A place whose buff has been taken stops pulsing.
    board().markBuff({2, 0}, BuffType::ActionPoints, false);
    EXPECT_TRUE(marks(kPointsMark).empty());
    EXPECT_EQ(buff->numberOfRunningActions(), 0);
    board().markBuff({10, 0}, BuffType::ActionPoints, true);
    EXPECT_TRUE(marks(kPointsMark).empty()) << "outside the window";
}

}  // namespace
}  // namespace kavo::test
