// The ticket registry: a kind registered by an event is placed while its event
// runs and handed to its own flight, in the order of registration, with no
// board code knowing the event.
#include "game/board/event_tickets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "tests/support/asset_fixture.h"

namespace {

// Two stand-in events on two count fields of the bubble, their clocks and flights the test's own.
int firstSeconds = 0;
int secondSeconds = 0;
std::vector<int> firstFlown;
std::vector<int> secondFlown;
int firstClock() { return firstSeconds; }
int secondClock() { return secondSeconds; }
void flyFirst(const engine::Vec2&, int count) { firstFlown.push_back(count); }
void flySecond(const engine::Vec2&, int count) { secondFlown.push_back(count); }

class TicketRegistry : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    saved_ = ticketKinds();
    for (const TicketKind& kind : saved_) unregisterTicketKind(kind.count);
    firstSeconds = secondSeconds = 0;
    firstFlown.clear();
    secondFlown.clear();
    registerTicketKind({&firstClock, &NormalBubble::mergeTickets, 4, 1, &flyFirst});
    registerTicketKind({&secondClock, &NormalBubble::wishWheelTickets, 7, 0, &flySecond});
    for (int i = 0; i < 8; ++i) bubbles_.emplace_back(NormalBubble::create(BubbleColors::Red));
  }
  void TearDown() override {
    for (const TicketKind& kind : std::vector<TicketKind>(ticketKinds())) unregisterTicketKind(kind.count);
    for (const TicketKind& kind : saved_) registerTicketKind(kind);
    bubbles_.clear();
    AssetFixture::TearDown();
  }
  // Picks the bubbles in turn; draws count up from 0, so each placement is visible.
  void place() {
    std::size_t next = 0;
    int draws = 0;
    placeRunningEventTickets([&]() -> Bubble* { return next < bubbles_.size() ? bubbles_[next++].get() : nullptr; },
                             [&] { return draws++; });
  }
  int carrying(std::int32_t NormalBubble::*count) const {
    int n = 0;
    for (const auto& bubble : bubbles_) n += bubble.get()->*count != 0 ? 1 : 0;
    return n;
  }

  std::vector<TicketKind> saved_;
  std::vector<engine::RefPtr<NormalBubble>> bubbles_;
};

TEST_F(TicketRegistry, OnlyTheKindsWhoseEventRunsArePlaced) {
  const struct {
    int first;
    int second;
    int firstBubbles;
    int secondBubbles;
  } cases[] = {{0, 0, 0, 0}, {60, 0, 5, 0}, {0, 60, 0, 4}, {60, 60, 5, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first << " " << c.second);
    for (const auto& bubble : bubbles_) bubble->mergeTickets = bubble->wishWheelTickets = 0;
    firstSeconds = c.first;
    secondSeconds = c.second;
    place();
    EXPECT_EQ(carrying(&NormalBubble::mergeTickets), c.firstBubbles);
    // A draw of 0 or 7 gives the second kind a count of 0: that bubble counts as placed but carries none.
    EXPECT_EQ(carrying(&NormalBubble::wishWheelTickets), c.secondBubbles);
  }
  EXPECT_EQ(bubbles_[0]->mergeTickets, 1) << "a placed count is draw % range + offset";
}

TEST_F(TicketRegistry, ALeavingBubbleHandsEachCountToItsKindsFlight) {
  NormalBubble& bubble = *bubbles_[0];
  bubble.mergeTickets = 3;
  bubble.wishWheelTickets = 2;
  handOutEventTickets(&bubble);
  EXPECT_EQ(firstFlown, (std::vector<int>{3}));
  EXPECT_EQ(secondFlown, (std::vector<int>{2}));
  EXPECT_EQ(bubble.mergeTickets, 0);
  EXPECT_EQ(bubble.wishWheelTickets, 0);

  // A kind no longer registered keeps its count on the bubble; other kinds of bubble hand out nothing.
  unregisterTicketKind(&NormalBubble::wishWheelTickets);
  bubble.wishWheelTickets = 4;
  handOutEventTickets(&bubble);
  EXPECT_EQ(secondFlown, (std::vector<int>{2}));
  EXPECT_EQ(bubble.wishWheelTickets, 4);
  handOutEventTickets(nullptr);
}

TEST_F(TicketRegistry, RegisteringAKindAgainKeepsItsPlace) {
  registerTicketKind({&firstClock, &NormalBubble::mergeTickets, 2, 3, &flyFirst});
  ASSERT_EQ(ticketKinds().size(), 2u);
  EXPECT_EQ(ticketKinds()[0].count, &NormalBubble::mergeTickets);
  EXPECT_EQ(ticketKinds()[0].offset, 3);
}

}  // namespace
