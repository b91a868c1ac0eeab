// The base look of every bubble, rebuilt from its state: the z-order rule, one
// overlay per attachment and decoration with its exit effect, the removal
// marker, the body pictures by skin set and the pop effects.
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/actions/actions.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"

namespace {

// --- The z-order rule: the first rule that applies sets the bubble's z. ----

struct ZOrderRule {
  // A plain function pointer, so the lambdas in the table can't capture anything and decide from
  // the bubble's own state alone.
  bool (*applies)(const Bubble&);
  // Local z among the children of the bubble's parent; a higher value draws later, on top of its
  // neighbours.
  int zOrder;
};

// Compares plain numbers, so the kind lists in the rules below have to follow any renumbering of
// the kinds.
bool kindIn(const Bubble& b, std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (b.kind == k) return true;
  return false;
}

// Order is the priority, since applyZOrderRule stops at the first match. A bubble with both a net
// and a shield angle of 90 gets 5 from the net row, not 7. A bubble of kind 36 with a rope gets 7,
// because its kind row stands before the rope row that would give 3. A faded phantom that is also
// marked gets -1 and never reaches the last row. Moving a row therefore changes the result for
// bubbles that match several.
const ZOrderRule kZOrderRules[] = {
    {[](const Bubble& b) { return b.hasAttachment(BubbleAttachment::Net); }, 5},
    {[](const Bubble& b) { return b.shieldAngle >= 1; }, 7},
    {[](const Bubble& b) {
       return kindIn(b, {36, 38, 46, 48, 63});
     },
     7},
    {[](const Bubble& b) {
       return kindIn(b, {30, 57, 66});
     },
     8},
    {[](const Bubble& b) { return b.ropeState >= 1; }, 3},
    {[](const Bubble& b) { return b.tibboState >= 1; }, 3},
    {[](const Bubble& b) { return b.hasAttachment(BubbleAttachment::Lantern); }, 3},
    {[](const Bubble& b) {
       return kindIn(b, {4, 7, 8, 14});
     },
     4},
    {[](const Bubble& b) { return b.kind == 44; }, 5},
    {[](const Bubble& b) { return b.kind == 58; }, 8},
    {[](const Bubble& b) {
       return kindIn(b, {20, 24, 31, 33, 37, 54});
     },
     2},
    {[](const Bubble& b) { return b.vineChainCode >= 1; }, 7},
    {[](const Bubble& b) { return b.jarChargeMarker == 1; }, 2},
    {[](const Bubble& b) { return b.phantomState == kPhantomFaded; }, -1},
    {[](const Bubble& b) { return b.phantomState == kPhantomSolid; }, 2},
    {[](const Bubble& b) { return b.markDelay >= 0; }, 1},
};
// Used when no rule matches. A bubble with a pending mark gets at least the last rule's 1 unless
// an earlier rule decides otherwise, so marked bubbles draw above plain ones.
constexpr int kUnmarkedZOrder = 0;

// --- Overlays that are made while a flag is set and go with an exit effect. --

enum class ExitEffect { None, SlotLayout, BoardLayout };

// One row drives one overlay in refreshSimpleOverlays: where its node is kept, when it should be
// there, how to build it and what to play when it goes.
struct FlagOverlay {
  // Selects the Bubble field that holds the node. That field is also the only record of whether
  // the overlay is shown: null means not made yet or already gone.
  engine::RefPtr<engine::Node> Bubble::*node;
  bool (*present)(const Bubble&);
  int layoutSlot;
  int nameSlot;  // 0: the fixed name below
  // When this is not null it is used and nameSlot is ignored; the cloud row leaves it null and
  // takes its name from the name table instead.
  const char* name;
  const char* exitSound;  // null: silent
  ExitEffect exit;
  int exitSlot;          // the exit layout's slot (SlotLayout)
  const char* exitPath;  // the exit layout's path (BoardLayout)
  int exitFrames;
};

// Drawing order inside overlayNode: lasting overlays at 0, these and the vine chain at 1, the
// removal marker at 2, decorations such as rope and net at 3.
constexpr int kSimpleOverlayZ = 1;
// The two bee cell rows use the same child name, so a search by name can't tell them apart; their
// separate fields can. The exit columns only matter where exit is not None: the ice row plays its
// sound and then the layout in slot 50, while a bee cell just disappears.
const FlagOverlay kFlagOverlays[] = {
    {&Bubble::cloudNode, [](const Bubble& b) { return b.hasAttachment(BubbleAttachment::Cloud); }, 44, 1423, nullptr,
     nullptr, ExitEffect::SlotLayout, 45, nullptr, 35},
    {&Bubble::beeCellNode, [](const Bubble& b) { return b.hasAttachment(BubbleAttachment::BeeCell); }, 47, 0,
     "BubbleTopBeeCell", nullptr, ExitEffect::None, 0, nullptr, 0},
    {&Bubble::beeCoreNode, [](const Bubble& b) { return b.hasAttachment(BubbleAttachment::BeeCellCore); }, 48, 0,
     "BubbleTopBeeCell", nullptr, ExitEffect::None, 0, nullptr, 0},
    {&Bubble::iceNode, [](const Bubble& b) { return b.hasAttachment(BubbleAttachment::Ice); }, 49, 0, "TopIce",
     "bd_cli_lvalue", ExitEffect::SlotLayout, 50, nullptr, 60},
    {&Bubble::dirtNode, [](const Bubble& b) { return b.hasAttachment(BubbleAttachment::Dirt); }, 52, 0, "TopDirt",
     "bd_spa_override", ExitEffect::BoardLayout, 0, "begin/sql_close.csb", 60},
    {&Bubble::chainNode, [](const Bubble& b) { return b.chain; }, 53, 0, "TopChain", nullptr, ExitEffect::SlotLayout,
     54, nullptr, 60},
};

// Overlays of flags that, once made, stay for the bubble's life.
struct LastingOverlay {
  // Filled once and never cleared by the refresh, even when the flag goes back to false.
  engine::RefPtr<engine::Node> Bubble::*node;
  bool Bubble::*flag;
  int layoutSlot;
  const char* name;
};
constexpr int kLastingOverlayZ = 0;
const LastingOverlay kLastingOverlays[] = {
    {&Bubble::minusTwoNode, &Bubble::minusTwo, 68, "TopMinus2"},
    {&Bubble::plusTwoNode, &Bubble::plusTwo, 69, "TopPlus2"},
};

// --- Skeleton attachments. --------------------------------------------------

struct SkeletonOverlay {
  // Holds the animation while it is shown and is null otherwise, in the same way as the node field
  // of the flag overlays.
  engine::RefPtr<engine::SkeletonAnimation> Bubble::*animation;
  BubbleAttachment attachment;
  const char* skeleton;  // without ".skel"; the atlas sits beside it
  // Looped from the moment the skeleton is made.
  const char* idle;
};
// These hang under nodeTopRoot and not under overlayNode. That is why refresh runs their step
// outside the overlayNode check, and why the bubble's scale is copied to them by hand.
const SkeletonOverlay kTopLayerAnimations[] = {
    {&Bubble::flyAnimation, BubbleAttachment::Fly, "att_online/att_fractal/TopFly", "idle"},
    {&Bubble::snowMonsterAnimation, BubbleAttachment::SnowMonster, "att_online/att_audio/SnowMonster", "snow_monster"},
    {&Bubble::octopusAnimation, BubbleAttachment::Octopus, "att_online/att_audio/octopus", "octopus"},
};

constexpr const char* kBeetlesSkeleton = "att_online/att_fireplace/golden_beetles";
constexpr const char* kAlienSkeleton = "att_online/att_action/alien_monster";
constexpr const char* kRidingTibboSkeleton = "att_online/att_native/Spine_Ball_tibbo";
constexpr const char* kHelmetSkeleton = "att_online/att_worried/casque";

// Name-table slots of the single-purpose overlays.
constexpr int kSlotMarkerName = 35;
constexpr int kSlotRopeLayout = 56;
constexpr int kSlotRopeFirstLook = 57;
constexpr int kSlotRopeSecondLook = 58;
constexpr int kSlotJarMarkerLayout = 61;
constexpr int kSlotJarMarkerName = 1407;
constexpr int kSlotShieldLayout = 63;
constexpr int kSlotNetLayout = 66;
constexpr int kSlotMovesChangeLayout = 70;
constexpr int kSlotMovesChangePlusText = 72;
constexpr int kSlotMovesChangeText = 73;
constexpr int kSlotVineChainLayout = 74;
// Indexed by the picture number of a VineChainLook minus one: picture 1 is slot 5, picture 2 is
// slot 76 and picture 3 is slot 77.
constexpr int kVineChainPictureSlots[] = {5, 76, 77};

constexpr int kDecorationZ = 3;
// Equal to the z the first rule gives a netted bubble, so the net flies off at the height at which
// it was drawn before.
constexpr int kNetFlightZ = 5;
constexpr const char* kRopeExitPath = "begin/sql_spend.csb";
constexpr int kRopeExitFrames = 60;
constexpr int kJarMarkerLoopEnd = 120;
// The moves change timeline is parked on one of these two frames and never played.
constexpr int kMovesChangeGainFrame = 0;
constexpr int kMovesChangeLossFrame = 20;
// Given to a vine chain whose code vineChainLook does not know; such a node shows none of its
// three pictures.
constexpr int kUnknownVineRotation = 120;

// The removal marker: blue-ball look, rainbow-area look, and the usual one.
constexpr int kMarkTypeRainbowArea = 7;
// A mark of this type shows no marker, yet its markDelay still counts for the z-order rule.
constexpr int kMarkTypeWithoutMarker = 10;
constexpr int kMarkerZ = 2;
// The layout slot supplies both the marker node and its timeline, so the end frame has to fit that
// same layout.
struct MarkerLook {
  int layoutSlot;
  // Last frame of the loop, which starts at frame 0.
  int endFrame;
};
constexpr MarkerLook kBlueBallMarker = {36, 115};
constexpr MarkerLook kRainbowAreaMarker = {39, 90};
constexpr MarkerLook kUsualMarker = {42, 90};

// Body pictures by skin set (columns) and colour 1..8 (rows).
const char* const kBodyFrames[3][8] = {
    {"begin/moscow/appe_suspend.png", "begin/moscow/appe_busy.png", "begin/moscow/appe_bring.png",
     "begin/moscow/appe_evaluate.png", "begin/moscow/appe_in_place.png", "begin/moscow/appe_wolf.png",
     "begin/moscow/appe_override.png", "begin/moscow/appe_only.png"},
    {"begin/moscow/spend/xslt_annotation.png", "begin/moscow/spend/xslt_there.png", "begin/moscow/spend/xslt_dbms.png",
     "begin/moscow/spend/xslt_february.png", "begin/moscow/spend/xslt_experience.png",
     "begin/moscow/spend/xslt_smtp.png", "begin/moscow/spend/xslt_deduction.png", "begin/moscow/spend/xslt_xml.png"},
    {"begin/moscow/declaration/xslt_full.png", "begin/moscow/declaration/xslt_year.png",
     "begin/moscow/declaration/xslt_connect.png", "begin/moscow/declaration/xslt_bondy.png",
     "begin/moscow/declaration/xslt_missing.png", "begin/moscow/declaration/xslt_default.png",
     "begin/moscow/declaration/xslt_teamwork.png", "begin/moscow/declaration/xslt_egg.png"},
};

// Second-colour halves: [level sets 3 and 4 or not][skin set][colour].
const char* const kSecondColourFrames[2][3][8] = {
    {
        {"begin/moscow/appe_deploy.png", "begin/moscow/appe_rewrite.png", "begin/moscow/appe_nobody.png",
         "begin/moscow/appe_brightly.png", "begin/moscow/appe_cross.png", "begin/moscow/poss_readonly.png",
         "begin/moscow/poss_edi.png", "begin/moscow/BubbleDown64.png"},
        {"begin/moscow/spend/xslt_impossible.png", "begin/moscow/spend/xslt_geography.png",
         "begin/moscow/spend/xslt_australia.png", "begin/moscow/spend/xslt_late.png",
         "begin/moscow/spend/xslt_revoke.png", "begin/moscow/spend/xslt_cursor.png", "begin/moscow/spend/xslt_safe.png",
         "begin/moscow/spend/xslt_complain.png"},
        {"begin/moscow/declaration/xslt_bcl.png", "begin/moscow/declaration/xslt_pointer.png",
         "begin/moscow/declaration/xslt_cube.png", "begin/moscow/declaration/xslt_exam.png",
         "begin/moscow/declaration/xslt_canadian.png", "begin/moscow/declaration/sick_form.png",
         "begin/moscow/declaration/sick_manager.png", "begin/moscow/declaration/sick_past.png"},
    },
    {
        {"begin/moscow/appe_lvalue.png", "begin/moscow/appe_tonight.png", "begin/moscow/appe_traverse.png",
         "begin/moscow/BubbleDown01_04.png", "begin/moscow/appe_const.png", "begin/moscow/appe_manmen.png",
         "begin/moscow/appe_unique.png", "begin/moscow/poss_lock.png"},
        {"begin/moscow/spend/xslt_queue.png", "begin/moscow/spend/xslt_database.png",
         "begin/moscow/spend/xslt_almost.png", "begin/moscow/spend/xslt_odbc.png",
         "begin/moscow/spend/xslt_virtual.png", "begin/moscow/spend/xslt_xsl.png",
         "begin/moscow/spend/xslt_thirsty.png", "begin/moscow/spend/xslt_august.png"},
        {"begin/moscow/declaration/sick_breakpoint.png", "begin/moscow/declaration/sick_key.png",
         "begin/moscow/declaration/sick_black.png", "begin/moscow/declaration/sick_wildcard.png",
         "begin/moscow/declaration/sick_by.png", "begin/moscow/declaration/sick_soon.png",
         "begin/moscow/declaration/sick_workplace.png", "begin/moscow/declaration/sick_group.png"},
    },
};

// Indexed by paintIndex alone; the pop effect of a colour is the same in each skin set.
const char* const kRemoveEffectPaths[8] = {
    "begin/data_raw.csb",   "begin/data_sax.csb",          "begin/data_export.csb", "begin/data_watchtower.csb",
    "begin/data_hurry.csb", "begin/data_disassembler.csb", "begin/data_begin.csb",  "begin/data_ouch.csb",
};

// Kinds with a pop effect of their own, by the layout's name-table slot.
struct OwnPopEffect {
  int kind;
  int layoutSlot;
};
// Kinds listed here pop with their own layout whatever their colour; removeEffectLayout checks
// them before it looks at the colour.
constexpr OwnPopEffect kOwnPopEffects[] = {{2, 78}, {3, 80}, {6, 79}, {7, 81}};

// Skin sets 1 and 2 have columns of their own; any other value uses set 0.
int skinColumn() { return Bubble::bubbleSet == 1 || Bubble::bubbleSet == 2 ? Bubble::bubbleSet : 0; }

// Turns a colour into a zero-based index for the eight-entry picture tables: kFirstPaintColour
// gives 0, the colour after it 1. Any colour outside the paint range, None included, gives -1, so
// each caller must test the sign before indexing.
int paintIndex(BubbleColors colour) {
  const int c = static_cast<int>(colour);
  return isPaintColour(c) ? c - kFirstPaintColour : -1;
}

// The slot is looked up only without a fixed name, so the 0 in the rows with a fixed name never
// reaches the name table.
std::string nameOf(int slot, const char* fixedName) { return fixedName != nullptr ? fixedName : getNameById(slot); }

void playSilentOrSound(const char* sound) {
  if (sound != nullptr) playSound(sound, false);
}

// The dirt's and the rope's exit effects draw above the overlays and the neighbouring bubbles.
constexpr int kRaisedEffectZ = 60;
// Accepts null so that the result of playLayoutEffect can be passed in directly.
void raiseEffect(engine::Node* effect) {
  if (effect != nullptr) effect->setLocalZOrder(kRaisedEffectZ);
}

// Every overlay sits at the middle of the bubble, wherever its layout's root was saved.
engine::Node* addSlotLayout(engine::Node* parent, int slot, int z, const std::string& name) {
  // A failed layout yields null, which the callers store in their field. The field then still
  // reads as not made, so the next refresh tries again.
  engine::Node* node = createSlotLayout(slot);
  if (node == nullptr) return nullptr;
  node->setPosition(0, 0);
  parent->addChild(node, z, name);
  return node;
}

}  // namespace

// --- refresh -------------------------------------------------------------------

void Bubble::refresh() {
  // A fixed z, or the z of a wobbling bubble, is left as it is; the rule takes over again at the
  // first refresh after both conditions end.
  if (!zOrderFixed && wobbling == 0) applyZOrderRule();
  // The steps in this block use overlayNode without testing it, so they must not be called while
  // it is null. Each compares the bubble's state with what is already built, which lets refresh
  // run any number of times without making an overlay twice.
  if (overlayNode) {
    refreshSimpleOverlays();
    refreshRope();
    refreshJarMarker();
    refreshShield();
    refreshRidingTibbo();
    refreshHelmet();
    refreshNet();
    refreshFlagOverlays();
    refreshMovesChange();
    refreshVineChain();
  }
  refreshTopLayerAnimations();
  if (overlayNode) refreshOverlayAnimations();
  // Does its own overlayNode check, so unlike the steps above it can also be called on its own.
  refreshMarker();
}

// Starts from the fallback, so a bubble that has lost its last matching state drops back to 0.
void Bubble::applyZOrderRule() {
  int z = kUnmarkedZOrder;
  for (const ZOrderRule& rule : kZOrderRules) {
    if (rule.applies(*this)) {
      z = rule.zOrder;
      break;
    }
  }
  // A refresh that changes nothing leaves the node's order among its siblings untouched.
  if (z != getLocalZOrder()) setLocalZOrder(z);
}

// Acts only on a difference between flag and node: flag set without a node builds the overlay,
// node without a flag removes it and plays the exit. The two agreeing cases do nothing, so an exit
// effect plays once per removal and not at each refresh.
void Bubble::refreshSimpleOverlays() {
  for (const FlagOverlay& overlay : kFlagOverlays) {
    // A reference to the bubble's own field; a copy would lose the assignments below.
    engine::RefPtr<engine::Node>& node = this->*overlay.node;
    const bool present = overlay.present(*this);
    if (present && !node) {
      node =
          addSlotLayout(overlayNode.get(), overlay.layoutSlot, kSimpleOverlayZ, nameOf(overlay.nameSlot, overlay.name));
    } else if (!present && node) {
      playSilentOrSound(overlay.exitSound);
      node->removeFromParent();
      // Has to be cleared along with the removal, or the next refresh would find the node again
      // and repeat the sound and the effect.
      node = nullptr;
      // The effect goes into overlayNode at the origin, the spot the overlay itself occupied.
      // SlotLayout rows look up their path in the name table, BoardLayout rows carry it
      // themselves.
      if (overlay.exit == ExitEffect::SlotLayout)
        LayerGameplay::playLayoutEffect(overlayNode.get(), getNameById(overlay.exitSlot), engine::Vec2(),
                                        overlay.exitFrames);
      else if (overlay.exit == ExitEffect::BoardLayout)
        raiseEffect(
            LayerGameplay::playLayoutEffect(overlayNode.get(), overlay.exitPath, engine::Vec2(), overlay.exitFrames));
    }
  }
}

// One node serves both looks of the rope, so a change of ropeState between positive values only
// switches visibility. At zero or below the rope is removed with its exit effect.
void Bubble::refreshRope() {
  if (ropeState > 0) {
    if (!ropeNode) ropeNode = addSlotLayout(overlayNode.get(), kSlotRopeLayout, kDecorationZ, "TopRope");
    if (!ropeNode) return;
    const bool secondLook = ropeState == kRopeStateSecond;
    // The two children are looked up at each refresh and either may be absent; exactly one look is
    // meant to be visible at a time.
    if (engine::Node* first = childBySlot(ropeNode.get(), kSlotRopeFirstLook)) first->setVisible(!secondLook);
    if (engine::Node* second = childBySlot(ropeNode.get(), kSlotRopeSecondLook)) second->setVisible(secondLook);
  } else if (ropeNode) {
    ropeNode->removeFromParent();
    ropeNode = nullptr;
    // Placed in the bubble's parent at the bubble's position, unlike the simple overlays, whose
    // effects sit in overlayNode. A bubble that is not on a parent loses its rope without an
    // effect.
    if (getParent() != nullptr)
      raiseEffect(LayerGameplay::playLayoutEffect(getParent(), kRopeExitPath, getPosition(), kRopeExitFrames));
  }
}

void Bubble::refreshJarMarker() {
  // Zero already shows the marker; only negative values mean there is none.
  if (jarChargeMarker >= 0) {
    if (jarMarkerNode) return;
    jarMarkerNode =
        addSlotLayout(overlayNode.get(), kSlotJarMarkerLayout, kDecorationZ, getNameById(kSlotJarMarkerName));
    if (!jarMarkerNode) return;
    jarMarkerTimeline = runSlotLayoutTimeline(kSlotJarMarkerLayout, jarMarkerNode.get());
    // Loops frames 0 to 120 for as long as the marker stays. Without a timeline the marker is
    // still shown, just not moving.
    if (jarMarkerTimeline) jarMarkerTimeline->play(0, kJarMarkerLoopEnd, true);
  } else if (jarMarkerNode) {
    jarMarkerNode->removeFromParent();
    jarMarkerNode = nullptr;
    // Dropped together with the node it drives, so that a marker made later starts with a timeline
    // of its own.
    jarMarkerTimeline = nullptr;
  }
}

void Bubble::refreshShield() {
  if (shieldAngle >= 0) {
    if (shieldNode) return;
    shieldNode = addSlotLayout(overlayNode.get(), kSlotShieldLayout, kDecorationZ, getNameById(kSlotShieldName));
    // The angle is applied once, when the shield is made. An existing shield returns early above
    // and keeps its rotation.
    if (shieldNode) shieldNode->setRotation(static_cast<float>(shieldAngle));
  } else if (shieldNode) {
    shieldNode->removeFromParent();
    shieldNode = nullptr;
  }
}

// There is no field for this skeleton; the child's name in overlayNode is the record that it
// exists, so the name must be the same for adding, finding and removing.
void Bubble::refreshRidingTibbo() {
  const std::string name = getNameById(kSlotRidingTibboName);
  if (hasAttachment(BubbleAttachment::RidingTibbo)) {
    if (overlayNode->getChildByName(name) != nullptr) return;
    engine::SkeletonAnimation* tibbo = createBubbleSkeleton(kRidingTibboSkeleton);
    if (tibbo == nullptr) return;
    overlayNode->addChild(tibbo, kDecorationZ, name);
    tibbo->setPosition(0, 0);
    // State 1 plays its animation once and holds there, any other state loops the other one. The
    // choice is made only when the skeleton is created.
    if (tibboState == 1)
      tibbo->setAnimation(0, "idle02", false);
    else
      tibbo->setAnimation(0, "idle01", true);
  } else if (tibboState != kNoDecoration) {
    // Resetting the state is what makes this branch run once, since the condition above tests it.
    tibboState = kNoDecoration;
    overlayNode->removeChildByName(name);
  }
}

void Bubble::refreshHelmet() {
  if (hasAttachment(BubbleAttachment::Helmet)) {
    if (helmetAnimation) return;
    helmetAnimation = createBubbleSkeleton(kHelmetSkeleton);
    if (!helmetAnimation) return;
    overlayNode->addChild(helmetAnimation.get(), kDecorationZ, "TopHelmet");
    helmetAnimation->setPosition(0, 0);
    helmetAnimation->setAnimation(0, "close", false);
    // Set only after the skeleton was really created, so the state never claims a closed helmet
    // that isn't displayed. Removing the helmet below leaves the state as it is.
    helmetState = kHelmetClosed;
  } else if (helmetAnimation) {
    helmetAnimation->removeFromParent();
    helmetAnimation = nullptr;
  }
}

// While the attachment is there the net is an overlay on the bubble. Once it is gone the overlay
// is removed and a second copy, owned by the parent, flies away, so the flight goes on even if the
// bubble itself is removed.
void Bubble::refreshNet() {
  if (hasAttachment(BubbleAttachment::Net)) {
    if (!netNode) netNode = addSlotLayout(overlayNode.get(), kSlotNetLayout, kDecorationZ, "TopNet");
    return;
  }
  if (!netNode) return;
  netNode->removeFromParent();
  netNode = nullptr;
  playSound("bd_nut_dna", false);
  engine::Node* parent = getParent();
  // The sound has played by now; a bubble without a parent only loses its overlay.
  if (parent == nullptr) return;
  engine::Node* flying = createSlotLayout(kSlotNetLayout);
  if (flying == nullptr) return;
  // The copy is a sibling of the bubble and no longer inherits its scale or position, so both are
  // taken over by hand.
  flying->setScale(getScaleX(), getScaleY());
  flying->setPosition(getPosition());
  parent->addChild(flying, kNetFlightZ);
  // The net leaves in one jump to below the screen, a little to either side.
  const float targetX = getPositionX() + static_cast<float>(engine::Random::next() % 300) - 150.0f;
  // A fifth of the bubble's height plus 150 to 249, cut to a whole number: at y 500 with a draw of
  // 40 this is 100 + 150 + 40 = 290. Bubbles higher up therefore throw their net higher.
  const float height = static_cast<float>(
      static_cast<int>(getPositionY() / 5.0f + 150.0f + static_cast<float>(engine::Random::next() % 100)));
  // Six possible durations from 0.8 to 1.05 seconds in steps of 0.05, so nets released together
  // don't move in step.
  const float seconds = static_cast<float>(engine::Random::next() % 6) * 0.05f + 0.8f;
  // RemoveSelf must come last; nothing else holds on to the flying net or would take it off the
  // parent.
  flying->runAction(engine::Sequence::create(engine::JumpTo::create(seconds, engine::Vec2(targetX, -100.0f), height, 1),
                                             engine::RemoveSelf::create()));
}

// Has no removal branch: a flag that is cleared again leaves its node in place.
void Bubble::refreshFlagOverlays() {
  for (const LastingOverlay& overlay : kLastingOverlays) {
    engine::RefPtr<engine::Node>& node = this->*overlay.node;
    if (this->*overlay.flag && !node)
      node = addSlotLayout(overlayNode.get(), overlay.layoutSlot, kLastingOverlayZ, overlay.name);
  }
}

void Bubble::refreshMovesChange() {
  if (movesChange == 0) {
    // Only the timeline is let go at zero. The node is kept, and a later change reuses it with a
    // newly made timeline.
    movesChangeTimeline = nullptr;
    return;
  }
  if (!movesChangeNode)
    movesChangeNode = addSlotLayout(overlayNode.get(), kSlotMovesChangeLayout, kLastingOverlayZ, "TopPlusMinusChange");
  if (!movesChangeNode) return;
  if (!movesChangeTimeline) movesChangeTimeline = runSlotLayoutTimeline(kSlotMovesChangeLayout, movesChangeNode.get());
  const std::string number = std::to_string(movesChange);
  // Both texts are written each time and the parked frame selects the look. A change of 5 writes
  // +5 and 5 and stops at frame 0; a change of -3 writes +-3 and -3 and stops at frame 20.
  setNodeText(childBySlot(movesChangeNode.get(), kSlotMovesChangePlusText), "+" + number);
  setNodeText(childBySlot(movesChangeNode.get(), kSlotMovesChangeText), number);
  if (movesChangeTimeline)
    movesChangeTimeline->gotoFrameAndPause(movesChange >= 1 ? kMovesChangeGainFrame : kMovesChangeLossFrame);
}

void Bubble::refreshVineChain() {
  if (vineChainCode == kNoDecoration) {
    if (vineChainNode) {
      vineChainNode->removeFromParent();
      vineChainNode = nullptr;
    }
    return;
  }
  // Picture and rotation are chosen once per node. To show another code, the chain has to pass
  // through kNoDecoration and a refresh first.
  if (vineChainNode) return;
  engine::Node* node = createSlotLayout(kSlotVineChainLayout);
  if (node == nullptr) return;
  engine::Node* pictures[3];
  // All three pictures are hidden first, so that at most the one selected below is visible,
  // whatever the layout was saved with.
  for (int i = 0; i < 3; ++i) {
    pictures[i] = childBySlot(node, kVineChainPictureSlots[i]);
    if (pictures[i] != nullptr) pictures[i]->setVisible(false);
  }
  overlayNode->addChild(node, kSimpleOverlayZ, "TopVineChain");
  // Stored before the look is known, so a chain with an unknown code counts as made and isn't
  // built anew at each refresh.
  vineChainNode = node;
  const std::optional<VineChainLook> look = vineChainLook(vineChainCode);
  if (!look) {
    node->setRotation(kUnknownVineRotation);
    return;
  }
  node->setRotation(static_cast<float>(look->rotation));
  // Pictures count from 1, and the look must give 1 to 3 to stay inside the array. Picture 2 shows
  // the child from slot 76.
  if (engine::Node* shown = pictures[look->picture - 1]) shown->setVisible(true);
}

void Bubble::refreshTopLayerAnimations() {
  for (const SkeletonOverlay& overlay : kTopLayerAnimations) {
    engine::RefPtr<engine::SkeletonAnimation>& animation = this->*overlay.animation;
    if (hasAttachment(overlay.attachment)) {
      // Without nodeTopRoot nothing is created and the field stays null, so the animation appears
      // at the first refresh after the root is there.
      if (animation || nodeTopRoot == nullptr) continue;
      animation = createBubbleSkeleton(overlay.skeleton);
      if (!animation) continue;
      animation->setScale(getScaleX(), getScaleY());
      animation->setAnimation(0, overlay.idle, true);
      nodeTopRoot->addChild(animation.get());
      // Runs the bubble's own update with no time passed, straight after the animation was
      // attached, instead of leaving it until the next frame.
      update(0);
    } else if (animation) {
      animation->removeFromParent();
      animation = nullptr;
    }
  }
}

// The counterpart of refreshTopLayerAnimations for skeletons that live inside overlayNode. They
// move and scale with their parent, so nothing is copied from the bubble.
void Bubble::refreshOverlayAnimations() {
  if (hasAttachment(BubbleAttachment::GoldenBeetles)) {
    if (!beetlesAnimation) {
      beetlesAnimation = createBubbleSkeleton(kBeetlesSkeleton);
      if (beetlesAnimation) {
        beetlesAnimation->setAnimation(0, "idle", true);
        overlayNode->addChild(beetlesAnimation.get());
      }
    }
  } else if (beetlesAnimation) {
    beetlesAnimation->removeFromParent();
    beetlesAnimation = nullptr;
  }
  if (hasAttachment(BubbleAttachment::AlienMonster)) {
    if (!alienAnimation) {
      alienAnimation = createBubbleSkeleton(kAlienSkeleton);
      if (alienAnimation) {
        // alienState is read only at creation, so a later change doesn't switch the animation
        // here.
        alienAnimation->setAnimation(0, alienState >= 1 ? "idle1" : "idle2", true);
        alienAnimation->setTimeScale(drawOverlayTimeScale());
        overlayNode->addChild(alienAnimation.get());
      }
    }
  } else if (alienAnimation) {
    alienAnimation->removeFromParent();
    alienAnimation = nullptr;
  }
}

// --- refreshMarker -----------------------------------------------------------------

void Bubble::refreshMarker() {
  if (!overlayNode) return;
  const std::string name = getNameById(kSlotMarkerName);
  engine::Node* marker = overlayNode->getChildByName(name);
  // A delay of 0 still counts as marked; only a negative one means no mark.
  const bool marked = markDelay >= 0 && markType != kMarkTypeWithoutMarker;
  if (!marked) {
    if (marker != nullptr) marker->removeFromParent();
    return;
  }
  // A marker that is already there keeps its look, even if the mark type has changed since.
  if (marker != nullptr) return;
  // The blue ball is tested first and wins over the mark type: with it active, even a rainbow-area
  // mark gets slot 36 and a loop to frame 115.
  const MarkerLook look = LayerCannonSpecialBall::isBlueBall() ? kBlueBallMarker
                          : markType == kMarkTypeRainbowArea   ? kRainbowAreaMarker
                                                               : kUsualMarker;
  marker = addSlotLayout(overlayNode.get(), look.layoutSlot, kMarkerZ, name);
  if (marker == nullptr) return;
  if (engine::Timeline* timeline = runSlotLayoutTimeline(look.layoutSlot, marker))
    timeline->play(0, look.endFrame, true);
}

// --- Pictures and pop effects ------------------------------------------------------

// A colour without a body picture takes the first picture of skin set 0, whatever the set.
const char* Bubble::getBubbleSpritePath(BubbleColors colour) {
  const int index = paintIndex(colour);
  if (index < 0) return kBodyFrames[0][0];
  return kBodyFrames[skinColumn()][index];
}

const char* Bubble::getSecondColourSpritePath(BubbleColors colour) {
  const int index = paintIndex(colour);
  if (index < 0) return kSecondColourFrames[0][0][0];
  // Picks the outer table by level set, before skin and colour. Level set 4 with bubble set 2 and
  // the first paint colour reads entry [1][2][0].
  const int table = LevelStore::levelSet == 3 || LevelStore::levelSet == 4 ? 1 : 0;
  return kSecondColourFrames[table][skinColumn()][index];
}

const char* Bubble::getRemoveEffectPath(BubbleColors colour) {
  const int index = paintIndex(colour);
  // A colour outside the paint range takes the first effect here. removeEffectLayout filters such
  // colours out beforehand, so the fallback matters only to direct callers.
  return kRemoveEffectPaths[index < 0 ? 0 : index];
}

BubbleColors Bubble::removeEffectColour() const {
  const NormalBubble* normal = asNormalBubble();
  // In this state a normal bubble pops in the colour stored in its own field, not in what color()
  // reports. The null test covers kinds that are not normal bubbles.
  if (tibboState == 2 && normal != nullptr) return normal->colour;
  return color();
}

// The kind's own layout, else the layout of the colour; empty when the bubble pops without one.
std::string Bubble::removeEffectLayout() const {
  // The kind decides before the colour: kind 3 always gives the layout in slot 80, even when it
  // has a paint colour.
  for (const OwnPopEffect& own : kOwnPopEffects)
    if (kind == own.kind) return getNameById(own.layoutSlot);
  const BubbleColors colour = removeEffectColour();
  // An empty string is how the two functions below learn that there is nothing to load.
  if (!isPaintColour(static_cast<int>(colour))) return {};
  return getRemoveEffectPath(colour);
}

// Null is a normal result for a bubble that pops without a layout, so callers must expect it. The
// node isn't attached to anything yet.
engine::Node* Bubble::createRemoveEffect() const {
  const std::string path = removeEffectLayout();
  return path.empty() ? nullptr : engine::LayoutReader::createNode(path);
}

// Works out the path again from the bubble's current state. Kind, colour and tibboState must stay
// unchanged between createRemoveEffect and this call, or the timeline would belong to a different
// layout than the node.
engine::Timeline* Bubble::createRemoveEffectTimeline() const {
  const std::string path = removeEffectLayout();
  return path.empty() ? nullptr : engine::LayoutReader::createTimeline(path);
}
