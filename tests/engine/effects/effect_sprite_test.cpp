#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/renderer.h"
#include "engine/core/scene.h"
#include "engine/effects/gl_program.h"
#include "engine/effects/gl_program_state.h"
#include "engine/effects/render_commands.h"
#include "engine/core/director.h"
#include "engine/sprites/sprite.h"
#include "engine/system/file_utils.h"
#include "tests/support/content_fixture.h"

namespace engine {
namespace {

constexpr const char* kGreyShader = "samples/sample_grey.fsh";

// A shader effect as the game builds one: a program from the standard vertex
// shader and a fragment file, its state, and a rebuild on a recreated renderer.
class TestEffect final : public Ref {
 public:
  TestEffect() = default;
  ~TestEffect() override { Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get()); }
  static TestEffect* create(const std::string& file) { return createAutoreleased<TestEffect>(file); }
  bool init(const std::string& file) {
    listener_ = EventListenerCustom::create(kEventRendererRecreated, [this](EventCustom*) { rebuild(); });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(), -1);
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    fragment_ = path.empty() ? std::string() : FileUtils::getInstance()->getStringFromFile(path);
    GLProgram* program = GLProgram::createWithByteArrays(GLProgram::kPositionTextureColorNoMvpVertex, fragment_);
    if (program == nullptr || !program->link()) return true;  // no state: drawn passes skip it
    state_ = GLProgramState::getOrCreateWithGLProgram(program);
    return true;
  }
  void rebuild() {
    if (!state_) return;
    GLProgram* program = state_->getGLProgram();
    program->reset();
    program->initWithByteArrays(GLProgram::kPositionTextureColorNoMvpVertex, fragment_);
    program->link();
    program->updateUniforms();
  }
  GLProgramState* state() const { return state_.get(); }

 private:
  RefPtr<EventListenerCustom> listener_;
  RefPtr<GLProgramState> state_;
  std::string fragment_;
};

// A sprite drawn with an effect of its own and extra passes below (order < 0) and above.
class PassSprite final : public Sprite {
 public:
  static PassSprite* create(const std::string& file) {
    return createAutoreleasedWith<PassSprite>(&PassSprite::initWithFile, file);
  }
  void setEffect(TestEffect* effect) {
    if (effect == effect_.get()) return;
    effect_ = effect;
    setProgramState(effect ? effect->state() : nullptr);
  }
  void addEffect(TestEffect* effect, int order) {
    passes_.push_back({order, effect, QuadCommand()});
    std::stable_sort(passes_.begin(), passes_.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
  }
  void draw(Renderer& renderer, const AffineTransform& transform, bool changed) override {
    if (!renderer.checkVisibility(transform, getContentSize())) return;
    auto drawPasses = [&](bool below) {
      for (Pass& p : passes_) {
        if ((p.order < 0) != below || p.effect->state() == nullptr) continue;
        p.command.init(getGlobalZOrder(), getTextureName(), p.effect->state(), getBlendFunc(), 1, transform, changed,
                       this);
        p.command.addTo(renderer);
      }
    };
    drawPasses(true);
    own_.init(getGlobalZOrder(), getTextureName(), dynamic_cast<GLProgramState*>(getProgramState()), getBlendFunc(), 2,
              transform, changed, this);
    own_.addTo(renderer);
    drawPasses(false);
  }

 private:
  struct Pass {
    int order;
    RefPtr<TestEffect> effect;
    QuadCommand command;
  };
  RefPtr<TestEffect> effect_;
  std::vector<Pass> passes_;
  TrianglesCommand own_;
};

class EffectSpriteTest : public quillow::test::ContentFixture {
 protected:
  void TearDown() override {
    GLProgramState::removeAllStates();
    ContentFixture::TearDown();
  }
};

TEST_F(EffectSpriteTest, ProgramsLinkOnlyWithBothSourcesAndStatesAreShared) {
  EXPECT_EQ(GLProgram::createWithByteArrays(GLProgram::kPositionTextureColorNoMvpVertex, ""), nullptr);
  GLProgram* program = GLProgram::createWithByteArrays(GLProgram::kPositionTextureColorNoMvpVertex, "void main(){}");
  ASSERT_NE(program, nullptr);
  EXPECT_TRUE(program->link());
  GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(program);
  EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), state);
  EXPECT_EQ(state->getGLProgram(), program);
  state->setUniformVec2("u_offset", 1, 2);
  EXPECT_EQ(state->getUniform("u_offset"), (std::vector<float>{1, 2}));
  EXPECT_TRUE(state->getUniform("u_none").empty());
  program->reset();
  EXPECT_FALSE(program->link());
  TestEffect* missing = TestEffect::create("samples/none.fsh");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->state(), nullptr);
}

TEST_F(EffectSpriteTest, SettingTheSameEffectTwiceKeepsCountsAndReplacingReleasesOnce) {
  PassSprite* sprite = PassSprite::create("samples/sample_picture.png");
  ASSERT_NE(sprite, nullptr);
  RefPtr<TestEffect> first(TestEffect::create(kGreyShader));
  RefPtr<TestEffect> second(TestEffect::create(kGreyShader));
  ASSERT_NE(first->state(), nullptr);
  const unsigned before = first->getReferenceCount();
  sprite->setEffect(first.get());
  EXPECT_EQ(first->getReferenceCount(), before + 1);
  sprite->setEffect(first.get());
  EXPECT_EQ(first->getReferenceCount(), before + 1);
  EXPECT_EQ(sprite->getProgramState(), first->state());
  sprite->setEffect(second.get());
  EXPECT_EQ(first->getReferenceCount(), before);
}

TEST_F(EffectSpriteTest, PassesBelowDrawBeforeTheSpriteAndTheRestAfter) {
  Scene* scene = runScene();
  PassSprite* sprite = PassSprite::create("samples/sample_picture.png");
  sprite->setPosition(360, 640);
  scene->addChild(sprite);
  const std::string shaders[] = {"void a(){}", "void b(){}", "void c(){}"};
  std::vector<RefPtr<TestEffect>> effects;
  for (const std::string& source : shaders) {
    const std::string file = tempDir() + "/" + source.substr(5, 1) + ".fsh";
    FileUtils::getInstance()->writeStringToFile(source, file);
    effects.emplace_back(TestEffect::create(file));
  }
  sprite->addEffect(effects[0].get(), -1);
  sprite->addEffect(effects[1].get(), 2);
  sprite->addEffect(effects[2].get(), 0);
  Renderer* renderer = Director::getInstance()->getRenderer();
  renderer->setRecording(true);
  tick();
  renderer->setRecording(false);
  std::vector<std::string> order;
  for (const RenderCommand& c : renderer->getCommands()) {
    if (c.owner == sprite) order.push_back(c.kind == RenderCommand::Kind::Triangles ? "sprite" : c.state.substr(0, 8));
  }
  const auto shaderOf = [](TestEffect* e) { return "shader=" + std::to_string(e->state()->getId()); };
  EXPECT_EQ(order, (std::vector<std::string>{shaderOf(effects[0].get()), "sprite", shaderOf(effects[2].get()),
                                             shaderOf(effects[1].get())}));
}

TEST_F(EffectSpriteTest, RecreatedRendererRelinksTheSameState) {
  RefPtr<TestEffect> effect(TestEffect::create(kGreyShader));
  GLProgramState* state = effect->state();
  ASSERT_NE(state, nullptr);
  GLProgram* program = state->getGLProgram();
  EXPECT_EQ(program->getLinkCount(), 1);
  Director::getInstance()->postRendererRecreated();
  EXPECT_EQ(effect->state(), state);
  EXPECT_EQ(state->getGLProgram(), program);
  EXPECT_TRUE(program->isLinked());
  EXPECT_EQ(program->getLinkCount(), 2);
  EXPECT_EQ(program->getUniformUpdateCount(), 1);
  EXPECT_NE(program->getFragmentSource().find("grey"), std::string::npos);
  // Once the effect is gone, so is its listener.
  effect = nullptr;
  AutoreleasePool::getInstance()->clear();
  Director::getInstance()->postRendererRecreated();
  EXPECT_EQ(program->getLinkCount(), 2);
}

}  // namespace
}  // namespace engine
