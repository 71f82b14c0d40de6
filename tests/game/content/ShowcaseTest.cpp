// Everything the engine draws, in one picture: the sky, the reflecting flat, the girl in mid-run on her
// skinned rig, a fountain of light, and a frosted panel of text in five scripts. It is the picture we look at
// after a change to the renderer, the text or the widgets.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "content/figures/Girl.h"
#include "content/figures/GirlMesh.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/EffectsPass.h"
#include "engine/render/gl/Png.h"
#include "engine/render/gl/Renderer.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Widgets.h"

namespace content {
namespace {

using namespace engine;

// The canvas, the GL context, the draw, the read-back and the pixel index all use this one size. A
// canvas of another size would move the panel out from under the rectangle the test scans for ink.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// The girl's mesh data as the renderer's mesh, with her bones found below `root`.
SkinnedMeshRenderer& DressGirl(Object& root) {
    const SkinnedMeshData data = BuildGirlMesh();
    auto mesh = Mesh::Make("girl");
    mesh->positions = data.positions;
    mesh->normals = data.normals;
    // The figure's colours are converted from sRGB to linear one by one. Alpha is a coverage and
    // not a colour, so it is carried over unconverted.
    for (const Vec4& c : data.colors) mesh->colors.push_back(Vec4(SrgbToLinear(Vec3(c)), c.w));
    mesh->indices = data.indices;
    for (const auto& b : data.boneIndices) mesh->boneIndices.push_back({b[0], b[1], b[2], b[3]});
    mesh->boneWeights = data.boneWeights;
    mesh->MarkChanged();
    auto material = Material::Make("Lit", "girl");
    material->SetColour("_Color", Vec4{1});
    auto& skinned = root.Add<SkinnedMeshRenderer>(mesh, material);
    // The vertices refer to bones by number, so this list must keep the order of `bonePaths`, and
    // the bind poses below must match it entry for entry. The paths are looked up under `root`, so
    // the bones have to exist before this call.
    for (const std::string& path : data.bonePaths) skinned.bones.push_back(Ref<Object>(root.Find(path)));
    skinned.bindPoses = data.bindPoses;
    skinned.castsShadow = true;
    return skinned;
}

struct Showcase {
    World world;

    Showcase() {
        world.AddService<Input>(world);
        // The widget system gets the size of the picture, so the panel's offsets can be read as
        // picture pixels.
        auto& widgets = world.AddService<WidgetSystem>(world, Vec2{kWidth, kHeight});

        Object& eye = world.Create("Camera");
        eye.transform().SetPosition({99.5f, 2.6f, 84.5f});
        // A positive pitch looks down. The girl stands 4.5 in front of the camera, where the
        // middle of the view has dropped by 4.5 x tan 16° = 1.3, to a height of about 1.3.
        eye.transform().SetEuler({16.0f, 0.0f, 0.0f});
        auto& camera = eye.Add<Camera>();
        camera.fieldOfView = 75.0f;
        camera.farClip = 1000.0f;

        Object& sun = world.Create("Sun");
        // The vector inside points up toward the sun. Negated, it makes the object's forward run
        // down and back toward the camera, which looks along +z.
        sun.transform().SetRotation(LookRotation(-glm::normalize(Vec3{-0.35f, 0.5f, 0.8f})));
        sun.Add<Light>().intensity = 0.65f;
        world.Create("Sky").Add<Sky>();

        Object& water = world.Create("WaterSurface");
        // The flat lies at 0.15, just above the girl's origin at 0 and just below the fountain's
        // at 0.2.
        water.transform().SetPosition({99.0f, 0.15f, 99.0f});
        water.transform().SetLocalScale({151.0f, 1.0f, 151.0f});
        water.Add<MeshRenderer>(shapes::Plane(2.0f, 2.0f), Material::Make("Water", "water"));
        water.Add<WaterSurface>().reflectionSize = 256;

        Object& girl = world.Create("Girl");
        girl.transform().SetPosition({99.5f, 0.0f, 89.0f});
        // A yaw of 0 would turn her back to the camera and 180 would face it squarely; 200 shows
        // her 20 degrees off the frontal view.
        girl.transform().SetEuler({0.0f, 200.0f, 0.0f});
        // The rig is built first because DressGirl finds each bone by its path below this object.
        BuildBones(girl, GirlRig());
        DressGirl(girl);
        girl.Add<BlobShadow>();
        girl.Add<AnimationController>(GirlAnimationGraph()).SetBool("Run", true);

        Object& fountain = world.Create("Fountain");
        fountain.transform().SetPosition({96.0f, 0.2f, 93.0f});
        // A pitch of -90 turns the object's forward straight up, so the fountain rises instead of
        // spraying along the flat.
        fountain.transform().SetEuler({-90.0f, 0.0f, 0.0f});
        auto& sparks = fountain.Add<ParticleEmitter>();
        // With lifetimes from 1.2 to 1.8 seconds, 70 sparks a second settle at somewhere between
        // 84 and 126 alive at once.
        sparks.rateOverTime = 70.0f;
        sparks.startLifetime = {1.2f, 1.8f};
        sparks.startSpeed = {2.5f, 3.6f};
        sparks.startSize = {0.12f, 0.26f};
        sparks.startColor = ColorRange{HexColor("#FFD66B")};
        sparks.gravityModifier = 0.25f;
        sparks.shape.angle = 12.0f;
        sparks.space = SimulationSpace::World;
        sparks.look.glow = 0.15f;
        sparks.look.halo = 3.0f;
        sparks.colorOverLifetime = ColorGradient::Fade(Vec4{1}, 0.1f, 0.4f);

        BuildTextPanel(widgets.CreateCanvas("Canvas"));
    }

    static void BuildTextPanel(Object& canvas) {
        // Anchor and pivot both sit in the top right corner, so the offset is the margin. On a
        // 1280 x 720 canvas the panel covers x from 720 to 1240 and, counted from the top, y from
        // 40 to 440. The ink scan in the test depends on this rectangle.
        Object& panel = CreateWidget(canvas, "Panel",
                                     {.anchorMin = {1, 1},
                                      .anchorMax = {1, 1},
                                      .pivot = {1, 1},
                                      .offset = {-40, -40},
                                      .size = {520, 400}});
        // White at 0.82 lets the scene show through yet stays bright even over black, well above
        // the 0.45 below which the test counts a pixel as ink.
        panel.Add<ImageWidget>(nullptr, Vec4{1.0f, 1.0f, 1.0f, 0.82f});
        struct Line {
            // The name becomes the label's object name, which the glyph check prints when a script
            // fails.
            const char* name;
            const char* text;
            bool displayOrder;
        } lines[] = {
            {"Latin", "Touch to start", false},       {"Arabic", "المس للبدء", false},
            {"Hindi", "शुरू करने के लिए स्पर्श करें", false}, {"Thai", "แตะเพื่อเริ่มต้น", false},
            {"Chinese", "觸摸以開始遊戲", false},
        };
        // Rows are 64 high with a gap of 8, hence the step of 72. The five tops fall at -28, -100,
        // -172, -244 and -316, and the last row ends at -380, inside the panel's 400. A sixth row
        // would not fit.
        float y = -28.0f;
        for (const Line& line : lines) {
            // The anchors stretch the label across the panel, so its width is relative: 520 - 48 =
            // 472, which leaves 24 free on either side.
            Object& label = CreateWidget(panel, line.name,
                                         {.anchorMin = {0, 1},
                                          .anchorMax = {1, 1},
                                          .pivot = {0.5f, 1},
                                          .offset = {0, y},
                                          .size = {-48, 64}});
            label.Add<TextWidget>(line.text, 38.0f);
            y -= 72.0f;
        }
    }
};

struct Picture {
    // Four bytes a pixel, row after row, kWidth pixels to a row.
    std::vector<std::uint8_t> rgba;
    float Brightness(int x, int y) const {  // y from the top
        const std::uint8_t* p = &rgba[(std::size_t(y) * kWidth + x) * 4];
        // 765 is 3 x 255, so black gives 0 and white gives 1. Alpha is left out.
        return (p[0] + p[1] + p[2]) / 765.0f;
    }
};

TEST(Showcase, DrawsSkyWaterGirlParticlesAndText) {
    // Locals are destroyed in reverse order, so the renderer goes before its context, and both go
    // before the world that the renderer and its effects pass refer to. Keep the three
    // declarations in this order.
    Showcase scene;
    gl::OffscreenContext context(kWidth, kHeight);
    gl::Renderer renderer(scene.world);
    renderer.AddPass(gl::MakeEffectsPass(scene.world));
    for (int i = 0; i < 45; ++i) {  // a second and a half: the fountain is full and she is in mid-stride
        scene.world.Step();
        // Capturing after every step lets the renderer see each simulated frame and not only the
        // last one.
        renderer.CaptureStep();
    }
    const gl::FrameStats stats = renderer.Draw(kWidth, kHeight, 0.5f);
    const Picture picture{renderer.ReadPixels(kWidth, kHeight)};

    const auto dir = std::filesystem::path(HALVANE_BINARY_DIR) / "shots";
    std::filesystem::create_directories(dir);
    // The picture is written before the checks below, so a run that fails them still leaves it to
    // look at.
    gl::SavePng((dir / "showcase.png").string(), kWidth, kHeight, picture.rgba);

    // The panel is bright and has dark ink on it; the girl's coral dress stands out of the blue flat.
    int ink = 0, coral = 0;
    // The window lies inside the panel's rectangle, so the scene around it cannot add dark pixels.
    // Every second pixel both ways makes 180 x 220 = 39600 samples, of which about one in a
    // hundred must be dark.
    for (int y = 60; y < 420; y += 2)
        for (int x = 780; x < 1220; x += 2)
            if (picture.Brightness(x, y) < 0.45f) ++ink;
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2) {
            const std::uint8_t* p = &picture.rgba[(std::size_t(y) * kWidth + x) * 4];
            // The bytes are widened to int before the 40 is added, so the sum cannot wrap. White
            // and grey have equal channels and never count.
            if (p[0] > p[2] + 40 && p[0] > p[1] + 40) ++coral;  // warm red in a blue world
        }
    EXPECT_GT(ink, 400) << "no text on the panel";
    EXPECT_GT(coral, 200) << "the girl is not in the picture";
    EXPECT_LE(stats.drawCalls, 60);
    // Every text was laid out with real glyphs.
    for (auto* text : scene.world.Find("Canvas/Panel").GetInTree<TextWidget>()) {
        // The ink count cannot tell the scripts apart, as a few lines could supply enough of it
        // alone. This check covers each label by itself.
        EXPECT_FALSE(text->layout().missingGlyphs) << text->object().name;
    }
}

}  // namespace
}  // namespace content
