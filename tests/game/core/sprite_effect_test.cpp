/*
 * Tests sprite effects from the shader file to the recorded draw commands. An effect owns a
 * program state, a SpriteWithEffect holds one current effect plus ordered extra passes, and
 * makeGrayNode builds such a sprite as a grey copy of another. The fixture loads the sample frames
 * and runs a scene; drawnBy then records one frame, and drawnWith matches a command to the program
 * state it was drawn with. Reference counts and link counts show who holds an effect and when its
 * shader is rebuilt.
 */
#include "game/core/sprite_effect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/renderer.h"
#include "engine/core/scene.h"
#include "engine/effects/gl_program.h"
#include "engine/effects/gl_program_state.h"
#include "engine/core/director.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "engine/system/file_utils.h"
#include "game/core/sprite_with_effect.h"
#include "tests/support/content_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::RenderCommand;

class EffectSprites : public quillow::test::ContentFixture {
 protected:
  // The sheet has to be in the frame cache before a test creates sprites by frame name.
  void SetUp() override {
    ContentFixture::SetUp();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("samples/sample_sheet.plist");
    scene = runScene();
  }
  // The program states are held statically, outside the scene, so they are dropped here to keep
  // them from reaching the next test.
  void TearDown() override {
    ContentFixture::TearDown();
    engine::GLProgramState::removeAllStates();
  }

  // The commands the sprite recorded in one frame.
  std::vector<RenderCommand> drawnBy(const engine::Node* sprite) {
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    // Commands of earlier frames must go first, or they would be counted with this one. Recording
    // is on just for the single tick.
    renderer->clearCommands();
    renderer->setRecording(true);
    tick();
    renderer->setRecording(false);
    std::vector<RenderCommand> out;
    // The scene may draw other nodes too, so the commands are filtered by owner. They are copied,
    // which keeps the result valid when a later call clears the renderer's list.
    for (const RenderCommand& c : renderer->getCommands())
      if (c.owner == sprite) out.push_back(c);
    return out;
  }

  // The text a command's state begins with; a null state stands for the standard shader.
  static std::string shaderOf(const engine::GLProgramState* state) {
    return "shader=" + (state ? std::to_string(state->getId()) : std::string("standard"));
  }
  static bool drawnWith(const RenderCommand& c, const engine::GLProgramState* state) {
    // The trailing space ends the number, so that id 1 does not match a command drawn with
    // "shader=12 ". Position 0 makes rfind test the beginning only.
    return c.state.rfind(shaderOf(state) + " ", 0) == 0;
  }

  engine::Scene* scene = nullptr;
};

TEST_F(EffectSprites, GreyScaleEffectLinksItsShaderFile) {
  SpriteEffectGreyScale* grey = SpriteEffectGreyScale::create();
  ASSERT_NE(grey, nullptr);
  engine::GLProgramState* state = grey->getGLProgramState();
  ASSERT_NE(state, nullptr);
  EXPECT_TRUE(state->getGLProgram()->isLinked());
  EXPECT_EQ(state->getGLProgram()->getVertexSource(), engine::GLProgram::kPositionTextureColorNoMvpVertex);
  // The file is read through the same lookup, so the comparison below holds whatever the shader's
  // text is, as long as it is passed on unchanged.
  const std::string file = engine::FileUtils::getInstance()->getStringFromFile(
      engine::FileUtils::getInstance()->fullPathForFilename(SpriteEffectGreyScale::kShaderFile));
  EXPECT_NE(file.find("gl_FragColor = vec4(grey, grey, grey"), std::string::npos) << "the shader turns colours grey";
  EXPECT_EQ(state->getGLProgram()->getFragmentSource(), file);
}

// A shader that cannot be built is reported, and the grey copy is drawn plain.
TEST_F(EffectSprites, AShaderThatCannotBeBuiltIsReported) {
  testing_support::LogCapture log;
  SpriteEffect* effect = SpriteEffect::create();
  EXPECT_FALSE(effect->initGLProgram("no/such.fsh"));
  EXPECT_EQ(effect->getGLProgramState(), nullptr);

  // From here on the shader file is not found under the asset root. The sprite frames were cached
  // in SetUp, so the sprite below can still be created by name.
  engine::FileUtils::getInstance()->setAssetRoot(tempDir());
  EXPECT_EQ(SpriteEffectGreyScale::create(), nullptr);
  EXPECT_TRUE(log.contains("bd_unu_xslt.fsh could not be built")) << log.all();
  engine::Sprite* source = engine::Sprite::createWithSpriteFrameName("samples/star_1.png");
  SpriteWithEffect* copy = SpriteWithEffect::makeGrayNode(source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getProgramState(), nullptr);
  EXPECT_EQ(copy->getSpriteFrameName(), "samples/star_1.png");

  SpriteWithEffect* sprite = SpriteWithEffect::create();
  sprite->setEffect(effect);
  EXPECT_EQ(sprite->getProgramState(), nullptr) << "an effect without a shader gives the sprite none";
}

TEST_F(EffectSprites, TheCurrentEffectIsRetainedOnceAndReleasedWhenReplaced) {
  // The RefPtrs keep both effects alive through the whole test, so their counts can still be read
  // after the sprite is gone.
  engine::RefPtr<SpriteEffectGreyScale> first = SpriteEffectGreyScale::create();
  engine::RefPtr<SpriteEffectGreyScale> second = SpriteEffectGreyScale::create();
  tick();  // the autorelease pool lets go: the RefPtrs hold one each
  SpriteWithEffect* sprite = SpriteWithEffect::create();
  scene->addChild(sprite);
  // The baseline: one reference from the RefPtr, so each further one below is the sprite's.
  ASSERT_EQ(first->getReferenceCount(), 1u);
  sprite->setEffect(first.get());
  sprite->setEffect(first.get());
  EXPECT_EQ(first->getReferenceCount(), 2u) << "setting the same effect twice retains it once";
  EXPECT_EQ(sprite->getProgramState(), first->getGLProgramState());
  sprite->setEffect(second.get());
  EXPECT_EQ(first->getReferenceCount(), 1u);
  EXPECT_EQ(second->getReferenceCount(), 2u);
  // As a pass the first effect is retained again, next to the second one, which stays the current
  // effect.
  sprite->addEffect(first.get(), 1);
  EXPECT_EQ(first->getReferenceCount(), 2u);
  sprite->removeFromParent();
  // The sprite's last reference may lie in the autorelease pool, which a frame empties.
  tick();
  EXPECT_EQ(first->getReferenceCount(), 1u) << "a destroyed sprite releases its passes";
  EXPECT_EQ(second->getReferenceCount(), 1u) << "and its current effect";
}

TEST_F(EffectSprites, AGreyCopyTakesPositionScaleAndFrameButNoParent) {
  engine::Sprite* source = engine::Sprite::createWithSpriteFrameName("samples/star_2.png");
  // Position and both scales differ per axis, so a swapped or shared axis would show.
  source->setPosition(engine::Vec2(120, 340));
  source->setScale(0.5f, 1.5f);
  scene->addChild(source);
  SpriteWithEffect* copy = SpriteWithEffect::makeGrayNode(source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getParent(), nullptr);
  EXPECT_EQ(copy->getPosition(), engine::Vec2(120, 340));
  EXPECT_FLOAT_EQ(copy->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(copy->getScaleY(), 1.5f);
  EXPECT_EQ(copy->getSpriteFrame(), source->getSpriteFrame());
  ASSERT_NE(copy->getEffect(), nullptr);
  EXPECT_NE(dynamic_cast<SpriteEffectGreyScale*>(copy->getEffect()), nullptr);
  // The copy has to use the state of its own effect, not one merely like it.
  EXPECT_EQ(copy->getProgramState(), copy->getEffect()->getGLProgramState());
}

TEST_F(EffectSprites, PassesDrawBeneathAndAboveTheSpriteByOrder) {
  SpriteWithEffect* sprite = SpriteWithEffect::create();
  sprite->setSpriteFrame("samples/star_1.png");
  sprite->setPosition(engine::Vec2(360, 640));
  scene->addChild(sprite);
  // Four separate effects, so that each command can be traced to its pass by the state's id.
  SpriteEffectGreyScale* own = SpriteEffectGreyScale::create();
  SpriteEffectGreyScale* minusOne = SpriteEffectGreyScale::create();
  SpriteEffectGreyScale* two = SpriteEffectGreyScale::create();
  SpriteEffectGreyScale* zero = SpriteEffectGreyScale::create();
  SpriteEffect* noShader = SpriteEffect::create();
  sprite->setEffect(own);
  sprite->addEffect(minusOne, -1);
  sprite->addEffect(two, 2);
  // Order 0 already counts as above the sprite: the drawing order is -1, the sprite's own, 0, 2,
  // although the passes are added as -1, 2, 0.
  sprite->addEffect(zero, 0);
  // With a shader this pass would be drawn first of all, so the check of drawn[0] would notice it.
  sprite->addEffect(noShader, -5);

  const std::vector<RenderCommand> drawn = drawnBy(sprite);
  ASSERT_EQ(drawn.size(), 4u) << "a pass without a shader is skipped";
  EXPECT_TRUE(drawnWith(drawn[0], minusOne->getGLProgramState()));
  EXPECT_EQ(drawn[0].kind, RenderCommand::Kind::Quad);
  EXPECT_TRUE(drawnWith(drawn[1], own->getGLProgramState()));
  // The sprite's own drawing goes out as triangles, while the pass beneath it is a quad.
  EXPECT_EQ(drawn[1].kind, RenderCommand::Kind::Triangles);
  EXPECT_TRUE(drawnWith(drawn[2], zero->getGLProgramState()));
  EXPECT_TRUE(drawnWith(drawn[3], two->getGLProgramState()));
  for (const RenderCommand& c : drawn) EXPECT_EQ(c.label, sprite->getTextureName());

  sprite->setPosition(engine::Vec2(-5000, -5000));
  EXPECT_TRUE(drawnBy(sprite).empty()) << "an invisible sprite draws nothing";
}

TEST_F(EffectSprites, ARecreatedRendererRebuildsTheShaderInTheSameState) {
  engine::Sprite* source = engine::Sprite::createWithSpriteFrameName("samples/star_1.png");
  source->setPosition(engine::Vec2(200, 200));
  SpriteWithEffect* grey = SpriteWithEffect::makeGrayNode(source);
  scene->addChild(grey);
  // State, program and source are noted before the event, because the checks below compare
  // identity: the objects must be kept and only their GL side built anew.
  engine::GLProgramState* state = grey->getEffect()->getGLProgramState();
  engine::GLProgram* program = state->getGLProgram();
  const std::string fragment = program->getFragmentSource();
  const int links = program->getLinkCount();

  engine::Director::getInstance()->postRendererRecreated();
  EXPECT_EQ(grey->getEffect()->getGLProgramState(), state);
  EXPECT_EQ(state->getGLProgram(), program);
  EXPECT_TRUE(program->isLinked());
  // Exactly one more link: a second listener on the same program would give links + 2.
  EXPECT_EQ(program->getLinkCount(), links + 1);
  EXPECT_EQ(program->getUniformUpdateCount(), 1);
  EXPECT_EQ(program->getFragmentSource(), fragment);
  const std::vector<RenderCommand> drawn = drawnBy(grey);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_TRUE(drawnWith(drawn[0], state)) << "still drawn grey";

  // Gone effects no longer listen.
  grey->removeFromParent();
  tick();
  // The grey copy and its effect have been released by now, so this passes if the event reaches no
  // destroyed object.
  engine::Director::getInstance()->postRendererRecreated();
}

}  // namespace
