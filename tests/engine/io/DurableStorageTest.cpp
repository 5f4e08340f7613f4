// How the game learns that its files are kept for good when a platform copies them later (the
// browser's database), and that nothing changes where files are on disk once written.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/io/DurableStorage.h"
#include "support/EngineFixture.h"

namespace {

using engine::DurableStorage;

class DurableStorageTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        DurableStorage::ResetForTests();
    }
    void TearDown() override {
        DurableStorage::ResetForTests();
        EngineTest::TearDown();
    }
    void Listen() {
        DurableStorage::SetListener([this](std::uint64_t change) { asked_.push_back(change); });
    }
    std::vector<std::uint64_t> asked_;
};

TEST_F(DurableStorageTest, WithoutACopyingPlatformNothingIsEverPending) {
    DurableStorage::NoteChanged();
    EXPECT_FALSE(DurableStorage::pending());
    EXPECT_FALSE(DurableStorage::failed());
}

TEST_F(DurableStorageTest, ChangesArePendingUntilACopyCoversTheNewest) {
    Listen();
    DurableStorage::NoteChanged();
    DurableStorage::NoteChanged();
    EXPECT_EQ(asked_, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_TRUE(DurableStorage::pending());
    // The copy that began after the first change finishes: the second is still only in memory.
    DurableStorage::ReportCopied(1, true);
    EXPECT_TRUE(DurableStorage::pending());
    DurableStorage::ReportCopied(2, true);
    EXPECT_FALSE(DurableStorage::pending());
    EXPECT_FALSE(DurableStorage::failed());
}

TEST_F(DurableStorageTest, AFailedCopyIsToldAndHoldsNothingUpUntilTheNextWorks) {
    Listen();
    DurableStorage::NoteChanged();
    DurableStorage::ReportCopied(1, false, "full");
    EXPECT_TRUE(DurableStorage::failed());
    // Play goes on in memory: a run does not wait for a copy that cannot be made.
    EXPECT_FALSE(DurableStorage::pending());
    DurableStorage::NoteChanged();
    DurableStorage::ReportCopied(2, true);
    EXPECT_FALSE(DurableStorage::pending());
    EXPECT_TRUE(DurableStorage::failed()) << "the notice of this run is not taken back";
}

TEST_F(DurableStorageTest, StorageThatNeverOpenedCountsAsFailed) {
    DurableStorage::ReportUnavailable("refused");
    EXPECT_TRUE(DurableStorage::failed());
}

}  // namespace
