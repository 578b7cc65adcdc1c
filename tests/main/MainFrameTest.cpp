#include "support/MainTest.h"

namespace kavo::test {
namespace {

TEST_F(MainTest, Shows) {
    screenshot("main_frame");
    EXPECT_TRUE(server().unknownRequests().empty());
}

}  // namespace
}  // namespace kavo::test
