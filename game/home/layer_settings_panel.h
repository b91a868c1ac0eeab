// The settings popup: the sound and music switches that every sound of the
// game obeys, the language choice, and either the inbox (on the home map) or
// leaving the level (inside a level). It also keeps the menu music going.
// Owned by the scene or layer it is added to; the language list it opens is
// its child.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}

class LayerSettingsPanel final : public engine::Layer {
 public:
  static LayerSettingsPanel* create();
  ~LayerSettingsPanel() override;
  const char* getTypeName() const override { return "LayerSettingsPanel"; }
  bool init() override;

  // Sound effects are on while "asound" is 0 (a missing key reads as on).
  static bool isSoundOn();
  // Music is on while "amusic" is 0.
  static bool isMusicOn();
  // With music on, starts the looping menu music unless it already plays.
  static void playMenuMusic();
  // Leaving the level now would lose event progress collected in it: a
  // pending quest count or any event ticket of the level.
  static bool hasCollectedProgress();

  // Brings the mode, texts, switches, badge and flag up to date.
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Answers "mail_changed" and "lang_changed".
  void onChanged(engine::Ref* object);

  engine::Node* inboxButton() const { return inboxButton_.get(); }
  engine::Node* leaveButton() const { return leaveButton_.get(); }

  // How the next panel opens: 0 from the home map, 1 during a level.
  static int type;
  // The menu music's audio id; -1 while none was started.
  static int musicId;

  static constexpr int kHomeMode = 0;
  static constexpr int kLevelMode = 1;
  static constexpr const char* kName = "LayerSetting";
  static constexpr const char* kLanguagesName = "LayerLanguages";
  static constexpr const char* kInboxName = "LayerInbox";
  static constexpr const char* kQuitName = "LayerQuitLevel";
  // The give-up question opened from here takes this name (spelt so), not the
  // one the continue offer gives it.
  static constexpr const char* kGiveUpName = "LayerConfireQuitLevel";

 private:
  void close();
  void setTexts();
  void switchSound();
  void switchMusic();
  void openLeaveQuestion();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> panel_;
  engine::RefPtr<engine::Node> soundButton_;
  engine::RefPtr<engine::Node> musicButton_;
  engine::RefPtr<engine::Node> leaveButton_;
  engine::RefPtr<engine::Node> inboxButton_;
  bool closing_ = false;
};
