#pragma once
// Music and sound effects by file name. Every call is recorded with the game time, whatever
// backend plays it, so tests and dumps can read what was played. A missing sound file plays
// nothing and is reported once.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Scene;

// Plays sound for real (the desktop's mixer); the default plays nothing.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void playMusic(const std::filesystem::path& file, bool loop) {}
  virtual void setMusicVolume(float volume) {}
  virtual void playEffect(unsigned id, const std::filesystem::path& file, bool loop) {}
  virtual void stopEffect(unsigned id) {}
  virtual void stopAllEffects() {}
  virtual void setEffectsVolume(float volume) {}
};

struct AudioEvent {
  double time;
  std::string kind;  // music, music-volume, effect, stop, stop-all, effects-volume, voice-skipped
  std::string name;  // file name for music and effect
  unsigned id = 0;
  float value = 0;   // volume
  bool loop = false;
  bool missing = false;
  double length = 0;  // effects: how long the clip plays (seconds), 0 when not known
};

class Audio {
 public:
  static Audio& instance();

  void setBackend(std::unique_ptr<AudioBackend> backend);

  void playBackgroundMusic(const std::string& file, bool loop);
  void setBackgroundMusicVolume(float volume);
  float backgroundMusicVolume() const { return musicVolume_; }
  // Returns the effect's id (never 0), also when the file is missing.
  unsigned playEffect(const std::string& file, bool loop = false);
  // A spoken line (a praise): played as an effect unless an earlier voice is still playing, in
  // which case nothing plays, 0 is returned and the skip is recorded as voice-skipped. Voices
  // never talk over each other.
  unsigned playVoice(const std::string& file);
  // How long the clip plays, read from its file once (ClipLength.h); nothing for a missing or
  // unreadable file.
  std::optional<double> clipSeconds(const std::string& file);
  void stopEffect(unsigned id);
  void stopAllEffects();
  // A looping effect belongs to the scene whose code started it (Director::activeScene); the
  // scene stops its own when it leaves (Scene::onLeaving, Scene::onExit).
  void stopLoopsOf(const Scene* scene);
  struct Loop {
    unsigned id;
    std::string name;
    const Scene* owner;  // compared, never followed: nullptr when no scene ran
  };
  // The looping effects still playing, oldest first.
  const std::vector<Loop>& loopsPlaying() const { return loops_; }
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }

  const std::vector<AudioEvent>& events() const { return events_; }
  // The file names of the effects played, in order.
  std::vector<std::string> effectsPlayed() const;
  void clearEvents() { events_.clear(); }
  void reset();

 private:
  Audio();
  void record(AudioEvent e);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioEvent> events_;
  std::vector<Loop> loops_;
  unsigned nextId_ = 1;
  std::map<std::string, std::optional<double>, std::less<>> lengths_;
  unsigned voiceId_ = 0;  // the voice playing or last played
  double voiceFrom_ = 0, voiceUntil_ = 0;
  float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace eng
