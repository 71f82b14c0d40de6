#pragma once
/// The renderer's insides, shared by its topic files (Renderer.cpp, SceneWalk.cpp, Batches.cpp, Skinning.cpp,
/// SkyPass.cpp, WaterPass.cpp, ShadowPass.cpp, PostPass.cpp, UiPass.cpp). Not for use outside the renderer.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/BlendOrder.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Poses.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/PassTiming.h"
#include "engine/render/gl/Renderer.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/UiAtlas.h"

namespace engine::gl {

/// Frames between letting go of GPU copies of sources that are gone.
inline constexpr std::uint64_t kSweepEvery = 240;

/// The frame's uniform block, laid out as std140 (every member a whole number of vec4).
struct FrameBlock {
    Mat4 viewProjection;
    Vec4 cameraPosition;
    Vec4 sunDirection;
    Vec4 sunColor;
    Vec4 skyZenith;
    Vec4 skyHorizon;
    Vec4 groundColor;
    Vec4 clipPlane;
    Vec4 viewport;
    Vec4 pointPosition[4];
    Vec4 pointColor[4];
};

/// What is drawn this frame, found by one walk over the active objects.
struct SceneContents {
    std::vector<MeshRenderer*> meshes;
    std::vector<SkinnedMeshRenderer*> skinned;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<WaterSurface*> waters;
    std::vector<BlobShadow*> blobs;
    Sky* sky = nullptr;
    /// Empties the lists but keeps their room: they are filled twice a frame.
    void Clear() {
        meshes.clear();
        skinned.clear();
        cameras.clear();
        lights.clear();
        waters.clear();
        blobs.clear();
        sky = nullptr;
    }
};

/// One picture being drawn: a camera's, or the mirrored one for the water.
struct View {
    const Camera* camera = nullptr;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    Vec3 eye{0};
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int width = 1;
    int height = 1;
    std::uint32_t mask = ~0u;
    std::uint32_t variant = 0;  // kLinearOut, kClipPlane...
    bool reflection = false;    // the mirrored picture: no water, no shadows, no interface
    bool flipFaces = false;     // mirrored or upside down: front faces wind the other way
    bool screen = false;        // a picture for the screen (gets the world interface)
    Vec4 clipPlane{0, 0, 0, 1};
    float maxDistance = 1e30f;
    GLuint reflectionTexture = 0;                // for the water, 0: reflect the sky's gradient only
    const RenderTexture* drawingInto = nullptr;  // never sampled while drawn into
    GLuint framebuffer = 0;                      // what it is drawn into (0: the window)
};

/// What drawing needs of one material, worked out when it is first drawn and again only when it changes:
/// its program for each variant, and for each program the values and pictures that program reads. The
/// draw lists then look nothing up by name.
struct MaterialState {
    /// Holds the material's control block, so that a new material at the same address never passes for it.
    std::weak_ptr<const Material> owner;
    std::string shader;  // the shader the programs below were found for
    bool water = false;
    /// Counts the materials in the order they were first drawn: draws sort by it, never by an address.
    std::uint32_t serial = 0;
    struct Variant {
        std::uint32_t variant;
        Program* program;
    };
    std::vector<Variant> programs;
    struct Binding {
        const Program* program = nullptr;
        std::uint64_t version = 0;            // the material's, when the values were read
        std::vector<Vec4> values;             // by the program's properties, colours made linear
        std::vector<TextureSource> pictures;  // by its samplers; empty: a frame texture or white
    };
    std::vector<Binding> bindings;
};

/// One mesh (range) with one material at one pose.
struct DrawItem {
    Program* program;
    Material* material;
    MaterialState* state;
    const std::shared_ptr<Mesh>* mesh;
    GpuMesh* gpu;
    SubMesh range;
    Mat4 model;
    float distance;
    const SkinnedMeshRenderer* skin;  // null for plain meshes
    Vec4 area;                        // blended only: where on the screen it may show (clip units)
    bool late = false;                // opaque only: drawn after the other opaque things
    /// Opaque only: program, then material, then mesh, by keys that come out the same on every run.
    std::uint64_t order = 0;
    std::uint32_t meshOrder = 0;
};

/// A water's reflection: the mirrored scene as drawn, and the same with its edges smoothed, which the water
/// samples.
struct ReflectionTargets {
    GpuTarget drawn;
    GpuTarget smoothed;
};

/// The water a screen's view reflects this frame, and where its reflection is drawn; empty when the camera
/// sees no water from above.
struct Reflection {
    const WaterSurface* water = nullptr;
    float height = 0.0f;
    ReflectionTargets* targets = nullptr;
    GLuint texture() const { return targets ? targets->smoothed.color.get() : 0; }
};

/// A skinned mesh as its renderer's bones pose it this frame, in world space: positions and normals in a
/// buffer of its own, the rest from the mesh's copy.
struct PosedVertex {
    Vec3 position;
    Vec3 normal;
};
struct PosedMesh {
    const SkinnedMeshRenderer* renderer = nullptr;  // compared, never followed
    std::weak_ptr<const Mesh> mesh;                 // holds the control block: no other mesh passes for it
    VertexArray vao;
    Buffer vertices;
    GLuint pointedAt = 0;  // the mesh copy's vertex buffer the array points at, and its version
    std::uint64_t meshVersion = 0;
    std::uint64_t frame = 0;  // one more than the frame count it was last posed in
};

struct PostTargets {
    int width = 0;
    int height = 0;
    int samples = 0;
    Framebuffer msaaFbo;
    Renderbuffer msaaColor;
    Renderbuffer msaaDepth;
    Framebuffer resolveFbo;
    Texture resolveColor;
    Texture resolveDepth;
    GpuTarget half;
    GpuTarget quarterA;
    GpuTarget quarterB;
    GpuTarget bloomHalf;
    GpuTarget bloomQuarter;
    GpuTarget bloomA;
    GpuTarget bloomB;
};

struct StreamBuffers {
    VertexArray vao;
    Buffer vertices;
    Buffer indices;
};

struct Renderer::Impl {
    explicit Impl(World& w);

    World& world;
    std::vector<std::unique_ptr<RenderPass>> passes;
    bool passesReady = false;
    ShaderLibrary shaders;
    GpuCache cache;
    PoseHistory poses;
    SceneContents scene;
    FrameStats stats;
    PassClock clock;
    float alpha = 1.0f;
    float seconds = 0.0f;
    int defaultSamples = 0;
    bool edgeFilter = false;  // smooth edges in the last pass (when the window is not multisampled)
    PostEffects noEffects;    // what a camera without PostEffects uses
    std::uint64_t frameCount = 0;

    Buffer frameBlock;
    FrameBlock frame{};
    Buffer instances;
    std::vector<Mat4> instanceData;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::vector<BlendedDraw> blended;  // scratch for ordering the transparent list
    std::vector<std::size_t> firstOfKind;
    BlendGrouping grouping;
    std::vector<DrawItem> reordered;
    std::vector<DrawItem> screenOpaque;  // the screen's lists, kept while its reflection is drawn
    std::vector<DrawItem> screenTransparent;
    std::unordered_map<const Material*, MaterialState> materials;
    std::uint32_t materialSerials = 0;
    MaterialState::Binding looseBinding;  // for a material drawn outside the lists (the sky's)

    std::shared_ptr<Mesh> skyDome;
    Vec3 towardSun{0.3f, 0.6f, 0.7f};
    std::unordered_map<std::uint32_t, ReflectionTargets> reflections;  // by water object
    PostTargets post;
    StreamBuffers ui;
    StreamBuffers blobStream;
    UiDrawList uiList;
    UiAtlas uiAtlas;                   // the screen list's small pictures, on shared pages
    UiDrawList uiGrouped;              // the screen list as drawn, alike commands joined
    std::vector<BlendedDraw> uiDraws;  // scratch for grouping it
    UiDrawList blobList;

    // SceneWalk.cpp
    void Gather();
    bool gathered = false;
    std::uint64_t gatheredVersion = 0;
    /// Whose pose each step records: every drawn object, bone and camera, listed when the scene is walked.
    struct CaptureTarget {
        ObjectId id;
        const Transform* transform;
    };
    std::vector<CaptureTarget> captureTargets;
    bool captured = false;
    std::uint64_t capturedList = 0;  // the scene version of the list the last capture went through
    void CaptureStep();
    Mat4 PoseOf(const Object& o) const;
    // Renderer.cpp
    FrameStats Draw(int w, int h, float share);
    void SetupLights(Vec3 eye);
    void RenderCamera(const Camera& camera, int w, int h);
    /// Draws the view's scene into what is bound; a screen's view draws the reflection it is given once its
    /// solid things before the water are issued.
    void DrawScene(View& view, const Reflection* reflection = nullptr);
    void UploadFrame(const View& view);
    void ApplyFaces(const View& view);

    // Batches.cpp
    void CollectItems(const View& view);
    /// Puts the opaque list in drawing order and tells where the things drawn last (the water) begin.
    std::size_t SortOpaque();
    void DrawSolid(const View& view, std::size_t first, std::size_t count);
    void DrawTransparent(const View& view);
    void DrawItems(const View& view, std::vector<DrawItem>& items, std::size_t first, std::size_t count);
    MaterialState& StateOf(const std::shared_ptr<Material>& material);
    Program& ProgramFor(MaterialState& state, std::uint32_t variant);
    void BindMaterial(Program& program, const Material& material, const View& view);
    void BindMaterial(const Program& program, MaterialState& state, const Material& material,
                      const View& view);
    void ApplyBinding(const Program& program, const MaterialState::Binding& binding, const View& view);
    GLuint TextureFor(const TextureSource& source, const std::string& name, const View& view);
    /// Lets go of the states of materials that no longer exist.
    void ForgetMaterials();
    // Skinning.cpp
    std::vector<PosedMesh> posedMeshes;
    std::vector<PosedVertex> posing;  // scratch for the vertices being posed
    /// The item's skinned mesh posed for this frame (posed on its first draw of the frame).
    PosedMesh& Posed(const DrawItem& item);
    void DrawSkinned(const DrawItem& item);
    /// Lets go of the posed meshes whose mesh is gone or that no view drew for a while.
    void ForgetPosedMeshes();

    // SkyPass.cpp
    void DrawSky(const View& view);
    // WaterPass.cpp
    Reflection PlanReflection(const View& main);
    void RenderReflection(const View& main, const Reflection& plan);
    void SmoothReflection(ReflectionTargets& targets);
    // ShadowPass.cpp
    void DrawBlobShadows(const View& view);
    // UiPass.cpp
    void DrawUiList(const UiDrawList& list, const Mat4& matrix, std::uint32_t variant, bool depthTest);
    void DrawWorldInterface(const View& view);
    void DrawScreenInterface(int w, int h);
    void Stream(StreamBuffers& s, const UiDrawList& list);
    // PostPass.cpp
    bool BeginPost(int w, int h);
    GLuint PostFramebuffer() const;
    void FinishPost(const PostEffects& effects, const View& view);
    /// Runs the last passes once with every effect on, before the first picture that needs none of them.
    void PreparePostVariants(const PostEffects& effects, const View& view);
    bool postVariantsReady = false;
};

/// Frame textures by sampler name, which materials need not set (the water's and the sky's).
GLuint FrameTexture(Renderer::Impl& r, const std::string& name, const View& view);

}  // namespace engine::gl
