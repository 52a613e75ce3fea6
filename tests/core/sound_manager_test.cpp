#include "core/sound_manager.h"

#include <gmock/gmock.h>

#include "core/data_folder.h"
#include "core/game_manager.h"
#include "platform/assets/bundle.h"
#include "platform/engine.h"

namespace {

using enum SoundManager::FXSettings;

class Sound : public testing::Test {
 protected:
  void SetUp() override {
    GameManager::LoadSettings();
    m_player = Instantiate(LoadShipped<Prefab>("Assets/Prefabs/UI/Sound.prefab"))->Get<SoundManager>();
  }
  void TearDown() override { Scenes::DestroyAll(); }

  static void Pass(float seconds) {
    for (int frame = 0; frame < seconds / Engine::kFrameTime; ++frame) Engine::Step();
  }
  std::string Playing() const { return m_player->Music().IsPlaying() ? m_player->Music().clip->name : "silence"; }

  TemporaryDataFolder m_data;
  Ref<SoundManager> m_player;
};

TEST_F(Sound, MusicFadesOutAndInEvenWhenTheEffectsAreStoppedMeanwhile) {
  m_player->PlayBGM("bgm_city");
  Pass(1);
  const float full = m_player->Music().Volume();
  m_player->PlayBGM("bgm_battle");
  Pass(0.25f);
  EXPECT_EQ(Playing(), "bgm_city");
  EXPECT_NEAR(m_player->Music().Volume(), full / 2, full / 10);
  m_player->StopAll(false);
  Pass(1);
  EXPECT_EQ(Playing(), "bgm_battle");
  EXPECT_EQ(m_player->Music().Volume(), full);
}

TEST_F(Sound, AnEffectTakesItsOwnIdleChannelThenAnyIdleOneThenTheOldest) {
  for (int channel = 0; const char* name : {"win", "lose", "summon", "level_up", "reward"}) {
    EXPECT_EQ(m_player->PlaySoundEffect(name), channel++);
  }
  Engine::Step();
  EXPECT_EQ(m_player->PlaySoundEffect("heal"), 0);
  EXPECT_EQ(m_player->PlaySoundEffect("fire"), 1);
  m_player->StopAll(false);
  EXPECT_EQ(m_player->PlaySoundEffect("level_up"), 3);
  Engine::Step();
  EXPECT_EQ(m_player->PlaySoundEffect("level_up"), 0);
  EXPECT_EQ(m_player->PlaySoundEffect("no such clip"), SoundManager::kNoChannel);
}

// Five fighters hit in one frame make one sound, not five on top of each other; the next frame's hit is heard again.
TEST_F(Sound, OneClipAskedForTwiceInAFrameStartsOnce) {
  for (int fighter = 0; fighter < 5; ++fighter) EXPECT_EQ(m_player->PlaySoundEffect("hit", false, true), 0);
  EXPECT_EQ(m_player->PlaySoundEffect("fire"), 1);
  Engine::Step();
  EXPECT_EQ(m_player->PlaySoundEffect("hit"), 2);
}

TEST_F(Sound, MusicReturnsOnlyAfterAnEffectThatPromisesIt) {
  m_player->PlayBGM("bgm_city");
  m_player->PlaySoundEffect("win", FX_StopBGMAuto, false);
  Pass(0.2f);
  EXPECT_EQ(Playing(), "silence");
  Pass(10);
  EXPECT_EQ(Playing(), "bgm_city");
  m_player->PlaySoundEffect("win", FX_StopBGM, false);
  Pass(10);
  EXPECT_EQ(Playing(), "silence");
}

TEST_F(Sound, TheSwitchesSilenceItAndMusicAskedForMeanwhileStartsLater) {
  SettingsStore::SetInt("enableMusic", 2);
  SettingsStore::SetInt("enableSF", 0);
  GameManager::LoadSettings();
  m_player->PlayBGM("bgm_boss");
  EXPECT_EQ(Playing(), "silence");
  EXPECT_EQ(m_player->PlaySoundEffect("click"), SoundManager::kNoChannel);
  EXPECT_EQ(SettingsStore::GetInt("enableMusic"), 2);

  GameManager::SetEnableMusic(true);
  m_player->EnableBGM(true);
  EXPECT_EQ(Playing(), "bgm_boss");
}

}  // namespace
