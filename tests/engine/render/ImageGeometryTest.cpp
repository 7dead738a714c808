/*
 * Checks that rebuilding a filled image's mesh in place leaves the same geometry as building it
 * from nothing. One mesh is carried through a series of fill amounts for each combination of
 * method, origin and direction, and after each step its text form is compared with that of a fresh
 * mesh.
 */
#include "engine/render/ImageGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

namespace {

using engine::ImageGeometry;
using engine::Mesh;

// Covers positions, uvs and the index order. Since std::to_string writes six decimals, smaller
// differences do not count, and a failed comparison prints both meshes in full.
std::string Describe(const Mesh& mesh) {
    std::string out;
    for (const engine::MeshVertex& v : mesh.vertices)
        out += "(" + std::to_string(v.position.x) + "," + std::to_string(v.position.y) + " " +
               std::to_string(v.uv.x) + "," + std::to_string(v.uv.y) + ")";
    out += " |";
    for (int i : mesh.indices)
        out += " " + std::to_string(i);
    return out;
}

class ImageGeometryTest : public EngineFixture {};

// A fill rebuilt frame after frame into the mesh it had (a timer ring), the
// fill growing and shrinking past corners and to its ends, is each time the
// mesh a fresh build gives.
TEST_F(ImageGeometryTest, AFillRebuiltIntoItsMeshIsTheFreshMesh) {
    UiRoot ui = MakeUi();
    engine::Image& image = MakeImage(*ui.rect, "Fill", {10, 20, 80, 50});
    image.SetType(engine::Image::ImageType::Filled);
    // The order matters, as each rebuild starts from the mesh before it: 0.02, 0, 0.6, 1, 0.3
    // reaches both ends and comes back from them.
    const std::vector<float> amounts = {0.97f, 0.4f, 0.99f, 0.02f, 0, 0.6f, 1, 0.3f, 0.75f, 0.1f};
    for (const auto method :
         {engine::Image::FillMethod::Radial360, engine::Image::FillMethod::Radial180,
          engine::Image::FillMethod::Radial90, engine::Image::FillMethod::Horizontal}) {
        for (const int origin : {0, 3}) {
            for (const bool clockwise : {true, false}) {
                image.SetFillMethod(method);
                image.SetFillOrigin(origin);
                image.SetFillClockwise(clockwise);
                // Starts from geometry that is not a fill, so the first Build has to replace it
                // completely.
                Mesh kept = ImageGeometry::Simple({0, 0, 5, 5});
                for (const float amount : amounts) {
                    SCOPED_TRACE(std::to_string(static_cast<int>(method)) + " origin " +
                                 std::to_string(origin) + (clockwise ? " clockwise " : " ") +
                                 std::to_string(amount));
                    image.SetFillAmount(amount);
                    ImageGeometry::Build(image, std::nullopt, kept);
                    EXPECT_EQ(Describe(kept),
                              Describe(ImageGeometry::Filled(image.RectTransform()->Rect(), method,
                                                             origin, clockwise, amount)));
                }
            }
        }
    }
}

}  // namespace
