// The note about the game's files: a browser whose storage refuses or is full gives the same
// note as a folder that cannot be written.
#include <gtest/gtest.h>

#include "engine/io/DurableStorage.h"
#include "presentation/SaveNotice.h"
#include "support/EngineFixture.h"

namespace {

class SaveNoticeTest : public EngineTest {
  protected:
    void TearDown() override {
        engine::DurableStorage::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(SaveNoticeTest, AFailedCopyToTheBrowserShowsTheNoteOnce) {
    auto& notice = presentation::SaveNotice::Create();
    Frames(2);
    EXPECT_FALSE(notice.shown());
    engine::DurableStorage::SetListener([](std::uint64_t) {});
    engine::DurableStorage::NoteChanged();
    engine::DurableStorage::ReportCopied(1, false, "full");
    Frames(2);
    EXPECT_TRUE(notice.shown());
    EXPECT_TRUE(notice.announcedSaveFailure());
}

}  // namespace
