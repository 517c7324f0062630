/*
 * Turns play, stop and volume requests into backend calls and keeps a timed record of them, along
 * with the loops still running and a single voice slot. A file name is resolved through Assets,
 * the request is recorded, and the backend is called if a file was found, so the record also shows
 * requests that made no sound. Voices are effects with a time window on top.
 */
#include "engine/Audio.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/ClipLength.h"
#include "engine/Director.h"

namespace eng {

Audio& Audio::instance() {
  static Audio audio;
  return audio;
}

Audio::Audio() : backend_(std::make_unique<AudioBackend>()) {}

// Null selects the silent base backend, so backend_ can be called without a check.
void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<AudioBackend>();
}

void Audio::record(AudioEvent e) {
  // A long session must not grow the record without end: keep the most recent events.
  constexpr size_t kMaxEvents = 20000;
  // Drops the oldest 5000 at once when 20000 are held, so the costly shift of the vector's front
  // is rare.
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 4);
  e.time = Director::instance().time();
  events_.push_back(std::move(e));
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
  auto path = Assets::instance().requireFile(file, "sound");
  record({0, "music", file, 0, 0, loop, !path});
  if (path) backend_->playMusic(*path, loop);
}

void Audio::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  record({0, "music-volume", "", 0, musicVolume_});
  backend_->setMusicVolume(musicVolume_);
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
  unsigned id = nextId_++;
  // playVoice() returns 0 for a skipped voice, so after the unsigned count wraps it restarts at 1.
  if (nextId_ == 0) nextId_ = 1;
  auto path = Assets::instance().requireFile(file, "sound");
  AudioEvent e{0, "effect", file, id, 0, loop, !path};
  if (path && !loop) e.length = clipSeconds(file).value_or(0);
  record(std::move(e));
  if (loop) loops_.push_back({id, file, Director::instance().activeScene()});
  if (path) backend_->playEffect(id, *path, loop);
  return id;
}

std::optional<double> Audio::clipSeconds(const std::string& file) {
  if (auto known = lengths_.find(file); known != lengths_.end()) return known->second;
  std::optional<double> length;
  if (auto path = Assets::instance().file(file)) length = eng::clipSeconds(*path);
  // A failure is stored too, so an unreadable file is not read again until reset().
  lengths_.emplace(file, length);
  return length;
}

unsigned Audio::playVoice(const std::string& file) {
  const double now = Director::instance().time();
  // (A clock that went back, a relaunch, ends whatever voice there was.)
  if (voiceId_ != 0 && now >= voiceFrom_ && now < voiceUntil_) {
    record({0, "voice-skipped", file});
    return 0;
  }
  voiceId_ = playEffect(file);
  voiceFrom_ = now;
  // A 2.5 second voice begun at 10 blocks others until 12.5; an unknown length gives an empty
  // window that blocks nothing.
  voiceUntil_ = now + clipSeconds(file).value_or(0);
  return voiceId_;
}

void Audio::stopEffect(unsigned id) {
  std::erase_if(loops_, [id](const Loop& l) { return l.id == id; });
  // Frees the voice slot, so the next voice need not wait out the stopped clip.
  if (id == voiceId_) voiceId_ = 0;
  record({0, "stop", "", id});
  backend_->stopEffect(id);
}

void Audio::stopAllEffects() {
  loops_.clear();
  voiceId_ = 0;
  record({0, "stop-all", ""});
  backend_->stopAllEffects();
}

void Audio::stopLoopsOf(const Scene* scene) {
  // stopEffect() erases from loops_, so the ids are gathered before any loop is stopped.
  std::vector<unsigned> ids;
  for (const Loop& l : loops_)
    if (l.owner == scene) ids.push_back(l.id);
  for (unsigned id : ids) stopEffect(id);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  record({0, "effects-volume", "", 0, effectsVolume_});
  backend_->setEffectsVolume(effectsVolume_);
}

std::vector<std::string> Audio::effectsPlayed() const {
  std::vector<std::string> out;
  for (auto& e : events_)
    if (e.kind == "effect") out.push_back(e.name);
  return out;
}

void Audio::reset() {
  if (backend_) backend_->stopAllEffects();
  events_.clear();
  loops_.clear();
  nextId_ = 1;
  lengths_.clear();
  voiceId_ = 0;
  musicVolume_ = 1;
  effectsVolume_ = 1;
}

}  // namespace eng
