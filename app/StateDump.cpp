/*
 * Builds one JSON text that describes the running game at the moment of the call. stateDumpJson
 * creates a single JsonWriter and passes it by reference through the write helpers, which append
 * to it in turn, so the order of the calls is the order of the keys. Values are read from the
 * director, the audio, log and asset singletons, the game's global variables, the stored settings
 * and the given session; nothing here changes them. The scene tree is written by recursion, one
 * nested object per node. An opened object or array is closed by the same function that opened it.
 */
#include "app/StateDump.h"

#include <cstdio>

#include "app/GameSession.h"
#include "app/JsonWriter.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/System.h"
#include "engine/UserSettings.h"
#include "game/GlobalVariables.h"

namespace app {
namespace {

// Seven characters and the terminating zero fill buf exactly, as long as each component is at most
// 255. Red 255, green 128, blue 0 becomes "#ff8000".
std::string hexColor(eng::Color3B c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

const char* buttonState(eng::Button::State s) {
  switch (s) {
    case eng::Button::State::Normal: return "normal";
    case eng::Button::State::Pressed: return "pressed";
    case eng::Button::State::Disabled: return "disabled";
  }
  // Reached only for a value outside the three named states, so the caller still gets a valid
  // string.
  return "normal";
}

// Writes one value, the node's object, so the caller must have just written a key or be inside an
// array. It calls itself for the children, so the call depth equals the depth of the tree.
void writeNode(JsonWriter& j, const eng::Node& n) {
  j.beginObject();
  j.key("class").value(n.className());
  using eng::NodeKind;
  const NodeKind kind = n.kind();
  // The casts are unchecked and rely on kind() telling the node's real type. A button is read as a
  // sprite here, which is how it gets its picture; both pointers stay null for other kinds, and
  // the later tests depend on that.
  auto* sprite = kind == NodeKind::Sprite || kind == NodeKind::Button ? static_cast<const eng::Sprite*>(&n) : nullptr;
  auto* bar = kind == NodeKind::ProgressTimer ? static_cast<const eng::ProgressTimer*>(&n) : nullptr;
  if (sprite && sprite->hasPicture())
    j.key("picture").value(sprite->picture());
  else if (bar && !bar->picture().empty())
    j.key("picture").value(bar->picture());
  else
    j.key("picture").null();
  j.key("name").value(n.name());
  j.key("tag").value(n.tag());
  j.key("position").numbers({n.position().x, n.position().y});
  // A node's position is in its parent's space, so the parent converts it. A root has no parent,
  // and its position is taken as the world position.
  eng::Vec2 world = n.parent() ? n.parent()->convertToWorldSpace(n.position()) : n.position();
  j.key("world").numbers({world.x, world.y});
  // The node's box in world (design) space: what a tap must hit.
  eng::Rect box = n.nodeToWorldTransform().applyRect({0, 0, n.contentSize().width, n.contentSize().height});
  // Written as the low corner followed by the size, not as two corners: a box from (100, 50) to
  // (180, 90) gives 100, 50, 80, 40.
  j.key("worldBox").numbers({box.minX(), box.minY(), box.size.width, box.size.height});
  j.key("anchor").numbers({n.anchorPoint().x, n.anchorPoint().y});
  j.key("size").numbers({n.contentSize().width, n.contentSize().height});
  j.key("scaleX").value(n.scaleX());
  j.key("scaleY").value(n.scaleY());
  j.key("rotation").value(n.rotation());
  // Cast to int so that the opacity is written as a number, such as 255.
  j.key("opacity").value(static_cast<int>(n.opacity()));
  j.key("color").value(hexColor(n.color()));
  j.key("flippedX").value(n.isFlippedX());
  j.key("visible").value(n.isVisible());
  j.key("z").value(n.localZOrder());
  j.key("actions").value(static_cast<unsigned long>(n.numberOfRunningActions()));
  if (kind == NodeKind::Label)
    j.key("text").value(static_cast<const eng::Label&>(n).string());
  else
    j.key("text").null();
  // Unlike "picture" and "text", which are null where they don't apply, the keys from here to
  // "scrollOffset" are left out for nodes of another kind. A reader has to test for their
  // presence.
  if (kind == NodeKind::Button) {
    auto* button = static_cast<const eng::Button*>(&n);
    j.key("button").beginObject();
    j.key("enabled").value(button->isEnabled());
    j.key("state").value(buttonState(button->state()));
    j.endObject();
  }
  if (bar) j.key("percentage").value(bar->percentage());
  if (kind == NodeKind::ParticleSystem) {
    auto* emitter = static_cast<const eng::ParticleSystem*>(&n);
    j.key("particles").beginObject();
    j.key("file").value(emitter->file());
    j.key("active").value(emitter->isActive());
    j.key("live").value(static_cast<unsigned long>(emitter->liveParticleCount()));
    j.endObject();
  }
  if (auto* scroll = kind == NodeKind::ScrollView ? static_cast<const eng::ScrollView*>(&n) : nullptr)
    j.key("scrollOffset").numbers({scroll->scrollOffset().x, scroll->scrollOffset().y});
  j.key("children").beginArray();
  // Children keep the order of the node's own list. A leaf ends the recursion with an empty array.
  for (auto& c : n.children()) writeNode(j, *c);
  j.endArray();
  j.endObject();
}

// Tells only whether the object still exists. A handle that was never set and one whose object has
// been destroyed both give "empty", and the check doesn't prolong the object's life.
template <class T>
void handle(JsonWriter& j, const char* name, const std::weak_ptr<T>& h) {
  j.key(name).value(h.expired() ? "empty" : "set");
}

void writeShared(JsonWriter& j) {
  j.key("shared").beginObject();
  j.key("whichLevel").value(whichLevel);
  j.key("RedirectView").value(RedirectView);
  j.key("isShoppingView").value(isShoppingView);
  // This value and the next are loaded separately, so together they are not one atomic snapshot.
  j.key("isVideoWatch").value(isVideoWatch.load());
  j.key("LockManage").value(LockManage.load());
  j.key("sound").value(sound);
  j.key("isIphone5").value(isIphone5);
  j.key("SCV_WhichView").value(SCV_WhichView);
  j.key("CountPizzaView").value(CountPizzaView);
  j.key("DonutSubView").value(DonutSubView);
  j.key("FruitId").value(FruitId);
  j.key("CountBurgerView").value(CountBurgerView);
  j.key("storeCookItm").value(storeCookItm);
  j.key("PCV_WhichView").value(PCV_WhichView);
  handle(j, "BurgerViewNew_Hint", BurgerViewNew_Hint);
  handle(j, "Burger_Setting", Burger_Setting);
  handle(j, "Donut_Hint", Donut_Hint);
  handle(j, "Donut_Setting", Donut_Setting);
  handle(j, "PanCakeView_Hint", PanCakeView_Hint);
  handle(j, "PanCake_Setting", PanCake_Setting);
  handle(j, "PizzaView_Hint", PizzaView_Hint);
  handle(j, "Pizza_Setting", Pizza_Setting);
  handle(j, "ClsObj_Hint", ClsObj_Hint);
  handle(j, "Shopping_Setting", Shopping_Setting);
  handle(j, "SweetCake_Hint", SweetCake_Hint);
  handle(j, "SweetCake_Setting", SweetCake_Setting);
  j.endObject();
}

void writeStored(JsonWriter& j) {
  j.key("stored").beginObject();
  for (const auto& e : eng::userSettings().entries()) {
    // A Bool entry is held as a number, so the comparison turns it into true or false: a stored 1
    // is written as true, while an entry of another type holding 1 stays 1.
    if (e.type == eng::Store::Type::Bool)
      j.key(e.key).value(e.value != 0);
    else
      j.key(e.key).value(e.value);
  }
  j.endObject();
}

void writeAudio(JsonWriter& j) {
  j.key("audio").beginArray();
  for (const auto& e : eng::Audio::instance().events()) {
    j.beginObject();
    j.key("time").value(e.time);
    j.key("kind").value(e.kind);
    j.key("name").value(e.name);
    j.key("id").value(e.id);
    // The event's value field goes out under "volume", whatever the kind of event.
    j.key("volume").value(e.value);
    j.key("loop").value(e.loop);
    j.key("missing").value(e.missing);
    j.endObject();
  }
  j.endArray();
}

void writeAds(JsonWriter& j, const GameSession& session) {
  j.key("ads").beginObject();
  j.key("service").value(adKindName(session.adKind()));
  j.key("calls").beginArray();
  // Without a recording service "calls" stays an empty array, the same as when nothing was called;
  // "service" helps to tell the two apart.
  if (auto* rec = session.recordingAds()) {
    for (const auto& c : rec->calls()) {
      j.beginObject();
      j.key("time").value(c.time);
      j.key("method").value(c.name());
      // Tests whether there is an argument, not what it holds, so a zero or empty argument is
      // still written.
      if (c.arg)
        j.key("arg").value(*c.arg);
      else
        j.key("arg").null();
      j.endObject();
    }
  }
  j.endArray();
  // The "screen" object exists only with the desktop service. Its fields come from one copy of the
  // state, taken just below.
  if (auto* desk = session.desktopAds()) {
    eng::AdScreenState s = desk->screenState();
    j.key("screen").beginObject();
    j.key("bannerShown").value(s.bannerShown);
    j.key("bannerHeight").value(s.bannerHeight);
    j.key("rectangleShown").value(s.rectangleShown);
    j.key("rectanglePosition").value(s.rectanglePosition);
    j.key("interstitialSecondsLeft").value(s.interstitialSecondsLeft);
    j.key("rewardVideoSecondsLeft").value(s.rewardVideoSecondsLeft);
    j.endObject();
  }
  j.endObject();
}

void writeStrings(JsonWriter& j, const char* name, const std::vector<std::string>& list) {
  j.key(name).beginArray();
  for (auto& s : list) j.value(s);
  j.endArray();
}

}  // namespace

// Looks at direct children only. With a sprite first and a layer second, the layer's class is
// returned. A null scene and a scene without children both give an empty string.
std::string screenClass(const eng::Node* scene) {
  if (!scene) return "";
  for (auto& c : scene->children())
    if (c->kind() == eng::NodeKind::Layer) return c->className();
  return scene->children().empty() ? std::string() : scene->children().front()->className();
}

// Needs a live session: the browser's cooking_state_json calls it only before the game has ended,
// and answers "{}" otherwise.
std::string stateDumpJson(const GameSession& session) {
  auto& d = eng::Director::instance();
  JsonWriter j;
  j.beginObject();
  j.key("time").value(d.time());
  j.key("frames").value(d.frames());
  j.key("launches").value(session.launches());
  j.key("screen").value(screenClass(d.runningScene()));
  // Read once, so that "incomingScreen" here and "incomingTree" further down speak of the same
  // scene.
  eng::TransitionState t = d.transitionState();
  if (t.incoming)
    j.key("incomingScreen").value(screenClass(t.incoming));
  else
    j.key("incomingScreen").null();
  j.key("sceneChanges").value(d.sceneChanges());
  j.key("inputEnabled").value(d.dispatcher().isEnabled());
  j.key("animating").value(d.isAnimating());
  j.key("designSize").numbers({d.designSize().width, d.designSize().height});
  j.key("frameSize").numbers({d.frameSize().width, d.frameSize().height});
  j.key("musicVolume").value(eng::Audio::instance().backgroundMusicVolume());
  j.key("effectsVolume").value(eng::Audio::instance().effectsVolume());
  writeShared(j);
  writeStored(j);
  // A key must be followed by exactly one value, so both branches write one: the tree or null.
  // With no running scene, "screen" is an empty string but "tree" is null.
  j.key("tree");
  if (d.runningScene())
    writeNode(j, *d.runningScene());
  else
    j.null();
  // While a transition runs, the scene coming in is built and running too.
  j.key("incomingTree");
  if (t.incoming)
    writeNode(j, *t.incoming);
  else
    j.null();
  writeAudio(j);
  writeAds(j, session);
  j.key("log").beginArray();
  for (const auto& l : eng::Log::lines()) {
    j.beginObject();
    j.key("tag").value(l.tag);
    j.key("text").value(l.text);
    j.endObject();
  }
  j.endArray();
  writeStrings(j, "missingAssets", eng::Assets::instance().missing());
  writeStrings(j, "fallbackPictures", eng::Assets::instance().fallbacks());
  writeStrings(j, "openedUrls", eng::System::instance().openedUrls());
  j.endObject();
  return j.text() + "\n";
}

}  // namespace app
