/*
 * Puts a complete car into a scene: the game's rig supplies the objects, and the dress functions
 * hang meshes, materials, lights and sounds on them. buildCar loads the model, builds the rig, and
 * makes the materials and add-on meshes once before handing them to each step that needs them.
 * Along the way the steps fill in fields of the car's game::Cars component, such as its paint
 * list, needles and clips, so that component has to exist on the rig's root first.
 * connectCarModels offers the same builder to the game code through a hook.
 */
#include "scenes/models/car_prefab.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/garage/car_catalogue.h"
#include "game/level/level_links.h"
#include "game/vehicle/beacon_flash.h"
#include "game/vehicle/car_rig.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/lamp_flash.h"
#include "scenes/assets.h"
#include "scenes/models/car_body.h"
#include "scenes/models/car_cockpit.h"
#include "scenes/models/car_dials.h"
#include "scenes/models/car_extras.h"
#include "scenes/models/car_look.h"
#include "scenes/models/car_parts.h"
#include "scenes/sound/sound_wiring.h"

namespace scenes::models {

namespace {

using engine::MeshRenderer;
using engine::Object;
using game::CarModel;
using game::CarRig;

constexpr float kLampProud = 0.03f;  // m a lit lens stands before its lamp's place
constexpr float kHighBeamRange = 45.0f;
constexpr float kHighBeamAngle = 38.0f;
constexpr float kDippedRange = 26.0f;
constexpr float kDippedAngle = 58.0f;
constexpr float kDippedTilt = 7.0f;  // degrees down
// Beams are aimed down the road: they light what is beside the car less than the road ahead
// (metres), and the road they graze plainly.
constexpr float kHighBeamNear = 7.0f;
constexpr float kDippedNear = 4.0f;
constexpr float kBeamWrap = 0.7f;
constexpr glm::vec3 kHeadlampColour{1.0f, 0.95f, 0.85f};
constexpr glm::vec3 kHeadlinerColour{0.42f, 0.41f, 0.4f};

engine::MeshPtr glowAt(const glm::vec3& offset, const glm::vec3& size) {
  engine::MeshBuilder builder;
  // The bevel follows the thinnest side, so a pane 0.02 m thick gets 0.006 m and the bevel cannot
  // eat up the whole thickness.
  builder.setTransform(glm::translate(glm::mat4(1.0f), offset))
      .bevelBox(size, std::min({size.x, size.y, size.z}) * 0.3f);
  return builder.build();
}

// Skips a missing mesh as well as one without triangles, so a model that lacks a material costs no
// draw for it.
void addIfAny(MeshRenderer& renderer, const engine::MeshPtr& mesh,
              const engine::MaterialPtr& material) {
  if (mesh && !mesh->indices.empty()) {
    renderer.add(mesh, material);
  }
}

void dressBody(Object& scenery, const CarRig& rig, const CarModel& model, const ExtraMeshes& extra,
               const CarMaterials& looks, game::Cars& cars) {
  BodyMeshes body = buildBody(model);
  TrimMeshes trim = buildTrim(model);
  engine::MeshBuilder paint;
  paint.append(*body.paint).append(*trim.mirrors).append(*extra.paint);
  MeshRenderer& shell = rig.body->add<MeshRenderer>();
  // The paint must be added first and the stripes second: the numbers 0 and 1 given to the car
  // below are their places in this renderer. The model needs at least one paint colour, since the
  // first one is used here.
  shell.add(paint.build(), looks.paint.front());
  cars.myMaterials = looks.paint;
  cars.myMaterialNumInOrder = 0;
  // A model without stripes leaves the car's decal fields untouched, and the trim then takes the
  // second place.
  if (body.stripes) {
    shell.add(body.stripes, looks.stripe.front());
    cars.myDecalMaterials = looks.stripe;
    cars.myDecalMaterialNum = 1;
  }
  engine::MeshBuilder trims, chromes;
  trims.append(*trim.trim).append(*extra.trim);
  chromes.append(*trim.chrome).append(*extra.chrome);
  shell.add(trims.build(), looks.trim);
  addIfAny(shell, chromes.build(), looks.chrome);
  shell.add(trim.headLens, looks.headLens);
  shell.add(trim.tailLens, looks.tailLens);
  shell.add(trim.amberLens, looks.amberLens);
  addIfAny(shell, extra.canvas, looks.canvas);
  addIfAny(shell, extra.dark, looks.dark);
  addIfAny(shell, extra.tyre, looks.tyre);
  addIfAny(shell, extra.rim, looks.rim);
  addIfAny(shell, extra.accentGlow, looks.accentGlow);
  addIfAny(shell, extra.flame, looks.flame);
  // The glass and its frame stay when the paint is hidden from the driver's seat.
  Object& cabin = scenery.scene()->create("Cabin", rig.body);
  // This renderer sits on an object of its own, so hiding the shell's renderer does not touch it.
  MeshRenderer& glass = cabin.add<MeshRenderer>();
  addIfAny(glass, body.glass, looks.glass);
  addIfAny(glass, trim.pillars, looks.trim);
  // Seats that show from outside stay drawn there.
  cars.dontHideInterior = model.body.has("open") || model.body.has("noGlass");
}

void dressWheels(const CarRig& rig, const CarModel& model, const CarMaterials& looks) {
  for (std::size_t i = 0; i < rig.wheels.size(); ++i) {
    // The side decides which face of the wheel carries the rim, so this has to agree with the
    // order in which the rig lists its wheels.
    float outward = i % 2 == 0 ? 1.0f : -1.0f;  // right-hand wheels sit at even places
    WheelMeshes wheel = buildWheel(model, outward);
    MeshRenderer& renderer = rig.wheels[i]->add<MeshRenderer>();
    renderer.add(wheel.tyre, looks.tyre);
    renderer.add(wheel.rim, looks.rim);
  }
}

// A lit lens over each lamp of the group, brought out to the body's skin with the lens.
void glowChildren(Object& group, const CarModel& model, const glm::vec3& size,
                  const engine::MaterialPtr& material) {
  for (Object* lamp : group.children()) {
    glm::vec3 place = lamp->local().position;
    float facing = place.z >= 0 ? 1.0f : -1.0f;
    // The mesh is placed in the lamp's own space, hence the lamp's place is taken off again. On a
    // 4.4 m body a lamp at z -2.0 has its skin at -2.18, which gives -0.18, and the glow goes
    // another 0.03 m out.
    glm::vec3 lens = lampOnSkin(model, place) - place;
    // One centimetre more than the lens in width and height lets the glow cover its edges.
    glm::vec3 glowSize{size.x + 0.01f, size.y + 0.01f, 0.02f};
    lamp->add<MeshRenderer>(glowAt(lens + glm::vec3(0, 0, facing * kLampProud), glowSize),
                            material);
  }
}

// Each lamp of the pair glows, and the pair throws one beam of both lamps' light from between
// them: a metre apart, two beams light the road ahead alike, and every lit pixel works out one
// lamp less. The beam hangs on the first lamp, so it goes on and off with the pair.
void headlamps(Object& group, const CarMaterials& looks, float range, float angle, float tilt,
               float near, float intensity) {
  const auto& lamps = group.children();
  glm::vec3 middle(0.0f);
  for (Object* lamp : lamps) {
    // Dividing inside the loop gives the average place, and with an empty group the division is
    // never reached.
    middle += lamp->local().position / static_cast<float>(lamps.size());
  }
  for (Object* lamp : lamps) {
    // The beam's place below is worked out from this rotation, so the tilt has to be set before
    // it.
    lamp->setLocalEulerAngles({tilt, 0, 0});
    lamp->add<MeshRenderer>(glowAt({0, 0, kLampProud}, {0.16f, 0.09f, 0.02f}), looks.headGlow);
  }
  if (lamps.empty()) {
    return;
  }
  Object& first = *lamps.front();
  Object& beamAt = first.scene()->create("Beam", &first);
  // The offset is measured in the group's space, but the beam is a child of the tilted lamp, so it
  // is turned back by the lamp's rotation. For lamps at x 0.6 and -0.6 the first one's beam moves
  // by -0.6, to the middle. The beam also inherits the tilt.
  beamAt.local().position =
      glm::inverse(first.local().rotation) * (middle - first.local().position);
  engine::Light& beam = beamAt.add<engine::Light>(engine::LightType::Spot);
  beam.color = kHeadlampColour;
  beam.range = range;
  beam.spotAngle = angle;
  // One beam carries the light of the whole group: two high-beam lamps at 2.5 make 5.
  beam.intensity = intensity * static_cast<float>(lamps.size());
  beam.nearFade = near;
  beam.wrap = kBeamWrap;
  beam.castShadows = false;
}

void dressLamps(const CarRig& rig, const CarModel& model, const CarMaterials& looks) {
  glowChildren(*rig.tailLights, model, tailLensSize(model), looks.brakeGlow);
  glowChildren(*rig.reverseLights, model, kReverseLensSize, looks.reverseGlow);
  // Blinkers come as a plain list and not as a group, and each needs its own flasher, so the
  // glow's placing is worked out here in the same way as for the other lamps.
  for (Object* blinker : rig.blinkers) {
    glm::vec3 place = blinker->local().position;
    float facing = place.z >= 0 ? 1.0f : -1.0f;
    glm::vec3 lens = lampOnSkin(model, place) - place + glm::vec3(0, 0, facing * kLampProud);
    glm::vec3 size{kBlinkerLensSize.x + 0.01f, kBlinkerLensSize.y + 0.01f, 0.02f};
    blinker->add<MeshRenderer>(glowAt(lens, size), looks.blinkerGlow);
    blinker->add<game::LampFlash>();
  }
  // Both groups get lenses and a beam of their own. The high beam is long, narrow and level; the
  // dipped one is shorter, wider and tilted 7 degrees down.
  headlamps(*rig.headlights, looks, kHighBeamRange, kHighBeamAngle, 0, kHighBeamNear, 2.5f);
  headlamps(*rig.dipper, looks, kDippedRange, kDippedAngle, kDippedTilt, kDippedNear, 1.8f);
}

// The colour is left at the material's default; the headliner is the one user that sets its own
// afterwards.
engine::MaterialPtr cockpitMaterial(float gloss) {
  auto made = std::make_shared<engine::Material>();
  made->gloss = gloss;
  return made;
}

engine::MaterialPtr screenMaterial(CockpitStyle style, const CarModel& model) {
  auto made = std::make_shared<engine::Material>();
  // The concept cockpit's screen takes the car's accent colour and the others a fixed blue. The
  // tone is dimmed for the surface and a little less for the light it gives off.
  glm::vec3 tone = style == CockpitStyle::Concept ? model.accent : glm::vec3(0.25f, 0.5f, 0.9f);
  made->color = glm::vec4(tone * 0.3f, 1.0f);
  made->emission = tone * 0.45f;
  made->gloss = 0.9f;
  made->castShadows = false;
  return made;
}

// The object's origin is the dial's pivot, so turning the object swings the needle about the
// dial's middle. The tilt lays it parallel to the dial's face.
Object& needle(Object& interior, const char* name, const glm::vec3& pivot, const Cockpit& inside) {
  Object& made = interior.scene()->create(name, &interior);
  made.local().position = pivot;
  made.setLocalEulerAngles({inside.dialTilt, 0, 0});
  made.add<MeshRenderer>(inside.needle, dialFaces(inside.style).needle);
  return made;
}

void dressInterior(const CarRig& rig, const CarModel& model, const CarMaterials& looks,
                   game::Cars& cars) {
  Cockpit inside = buildCockpit(model);
  const DialFaces& faces = dialFaces(inside.style);
  MeshRenderer& dash = rig.interior->add<MeshRenderer>();
  dash.add(inside.dash, cockpitMaterial(0.15f));
  addIfAny(dash, inside.chrome, looks.chrome);
  dash.add(inside.speedFace, faces.speedometer);
  dash.add(inside.tachFace, faces.tachometer);
  addIfAny(dash, inside.screen, screenMaterial(inside.style, model));
  addIfAny(dash, inside.accent, looks.accentGlow);
  engine::MaterialPtr lining = cockpitMaterial(0.05f);
  lining->color = glm::vec4(kHeadlinerColour, 1.0f);
  addIfAny(dash, inside.headliner, lining);
  // The car keeps plain pointers to the needles, so these objects must live as long as the car
  // uses them.
  cars.speedometer = &needle(*rig.interior, "Speedometer", inside.speedPivot, inside);
  cars.tacometer = &needle(*rig.interior, "Tachometer", inside.tachPivot, inside);
  rig.steeringWheel->local().position = inside.wheelCentre;
  rig.steeringWheel->setLocalEulerAngles({inside.wheelTilt, 0, 0});
  rig.steeringWheel->add<MeshRenderer>(inside.wheel, cockpitMaterial(0.35f));
  // Where the cockpit has no bonnet mesh, the car's bonnet pointer is not set here. The bonnet
  // starts in the same first paint as the shell.
  if (inside.bonnet && !inside.bonnet->indices.empty()) {
    Object& bonnet = rig.interior->scene()->create("Bonnet", rig.interior);
    cars.bonnet = &bonnet.add<MeshRenderer>(inside.bonnet, looks.paint.front());
  }
}

// The light bar's lenses, each on its own object so that it can flash while the siren runs.
void dressBeacons(const CarRig& rig, const ExtraMeshes& extra, const CarMaterials& looks,
                  const game::Cars& cars) {
  // The entries hold references into the meshes and looks passed in, which is fine because the
  // table is gone when the function returns.
  const struct {
    const engine::MeshPtr& mesh;
    const engine::MaterialPtr& lit;
    const engine::MaterialPtr& dark;
    bool secondHalf;
  } lenses[] = {{extra.beaconRed, looks.beaconRed, looks.beaconRedDark, false},
                {extra.beaconBlue, looks.beaconBlue, looks.beaconBlueDark, true}};
  game::BeaconFlash* flash = nullptr;
  for (const auto& lens : lenses) {
    if (!lens.mesh || lens.mesh->indices.empty()) {
      continue;
    }
    // The flasher is made at the first lens that has triangles, so a car without a light bar gets
    // none, and one with both colours still gets a single flasher for the two.
    if (flash == nullptr) {
      flash = &rig.body->add<game::BeaconFlash>();
      // The siren is read once at this point, so it must already be set on the car.
      flash->siren = cars.PoliceSiren;
    }
    Object& beacon = rig.body->scene()->create("Beacon", rig.body);
    // Lenses start in their dark material; the flasher is handed both so that it can swap them.
    MeshRenderer& renderer = beacon.add<MeshRenderer>(lens.mesh, lens.dark);
    flash->beacons.push_back({&renderer, lens.lit, lens.dark, lens.secondHalf});
  }
}

void dressSounds(const CarRig& rig, game::Cars& cars) {
  const CarSounds& sounds = carSounds();
  cars.hornClip = sounds.horn;
  cars.tickClip = sounds.tick;
  // The engine's sound is optional. Where the root has a source, the clip is set before play is
  // called.
  if (auto* hum = rig.root->get<engine::AudioSource>()) {
    hum->setClip(sounds.engine);
    hum->setLoop(true);
    hum->play();
  }
  sound::dressCarAudio(*rig.root);
}

// The catalogue's name when it is one, so the car's stored colours follow it.
std::string carNameFor(std::string_view asked, const CarModel& model) {
  const game::CarDynamicData* catalogue = game::CarDynamicData::carDynamicData;
  // A name the catalogue does not know, or a catalogue that is not there yet, falls back to the
  // name in the model's own data.
  if (catalogue != nullptr && catalogue->FindCar(asked) != nullptr) {
    return std::string(asked);
  }
  return model.name;
}

}  // namespace

Object* buildCar(engine::Scene& scene, std::string_view carName, Object* parent) {
  CarModel model = game::loadCarModel(assets().root, carName);
  // The scope lasts until the function returns, so the rig and its dressing are all built inside
  // it.
  engine::World::BuildScope scope(scene.world());
  CarRig rig = game::buildCarRig(scene, model, parent);
  rig.root->setName(carNameFor(carName, model));
  // The component is used without a check, so the rig must have put it on the root.
  game::Cars& cars = *rig.root->get<game::Cars>();
  cars.carName = rig.root->name();
  CarMaterials looks = makeCarMaterials(model);
  // The add-ons are built once and used twice: the body takes most of their meshes, the beacons
  // the two lens meshes.
  ExtraMeshes extra = buildExtras(model);
  dressBody(*rig.root, rig, model, extra, looks, cars);
  dressWheels(rig, model, looks);
  dressLamps(rig, model, looks);
  dressInterior(rig, model, looks, cars);
  dressSounds(rig, cars);
  dressBeacons(rig, extra, looks, cars);
  return rig.root;
}

void connectCarModels() {
  // The hook lets game code ask for a car by name without including the scene code. It has to be
  // set before the first car is asked for, and it leaves the parent at its default.
  game::levelLinks().instantiateCar = [](engine::Scene& scene, std::string_view name) {
    return buildCar(scene, name);
  };
}

}  // namespace scenes::models
