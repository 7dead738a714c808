/*
 * Turns a UI image into textured triangles that cover its rectangle. Build empties the mesh, then
 * picks the shape: a warp grid first, otherwise the image's type decides between one quad, nine
 * slices, repeated tiles or a partial fill. Shapes that lack what they need, such as a sprite or
 * its pixel size, mostly fall back to one stretched quad. Positions have y up while texture
 * coordinates have v down, so the helpers flip v throughout. The radial fills are triangle fans
 * whose outer points lie on the rectangle's edge.
 */
#include "engine/render/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/WarpImage.h"

namespace engine {

namespace {

// A point of the rectangle given as fractions of it (s right, t up).
MeshVertex At(Rect rect, float s, float t) {
    // The texture coordinate follows the position, so a part of the rectangle shows the matching
    // part of the image unsqueezed: t 0, the bottom, reads v 1.
    return {{rect.x + s * rect.width, rect.y + t * rect.height}, {s, 1 - t}};
}

// Where the ray from `from` (inside the unit square) at `degrees` leaves it.
Vector2 BoundaryFrom(Vector2 from, double degrees) {
    // For each edge the ray heads towards, the distance to it is worked out, and the least one is
    // where the ray leaves. From (0.5, 0) at 45 degrees the right edge is 0.707 away and the top
    // 1.414, so the result is (1, 0.5). A component near zero is skipped, since its edge is never
    // reached and the division would blow up. A ray that points straight out from an edge gives
    // its own start.
    const double radians = degrees * std::numbers::pi / 180;
    const double dx = std::cos(radians);
    const double dy = std::sin(radians);
    double t = 1e9;
    if (dx > 1e-9)
        t = std::min(t, (1 - from.x) / dx);
    if (dx < -1e-9)
        t = std::min(t, -from.x / dx);
    if (dy > 1e-9)
        t = std::min(t, (1 - from.y) / dy);
    if (dy < -1e-9)
        t = std::min(t, -from.y / dy);
    return {std::clamp(static_cast<float>(from.x + t * dx), 0.0f, 1.0f),
            std::clamp(static_cast<float>(from.y + t * dy), 0.0f, 1.0f)};
}

// A fan around `pivot` (fractions of the rectangle) from `start` degrees
// turning `sweep` degrees (direction -1 clockwise), with a point at every
// corner of the rectangle it passes, added to mesh.
void AddFan(Mesh& mesh, Rect rect, Vector2 pivot, double start, double direction, double sweep) {
    // The start, the corners passed (at most four) and the end.
    std::array<double, 6> turns{};
    // Turns are degrees travelled from the start, whichever the direction, so they only grow along
    // the sweep. For pivot (0, 0), start 90, clockwise and sweep 67.5, the corner (1, 1) lies at
    // 45 degrees and is passed after 45; (1, 0) would come at 90, too late. The turns are 0, 45
    // and 67.5, which makes two triangles.
    std::size_t count = 0;
    turns[count++] = 0;
    const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vector2& c : corners) {
        const double dx = c.x - pivot.x;
        const double dy = c.y - pivot.y;
        // A pivot that is itself a corner has no direction to that corner.
        if (std::abs(dx) < 1e-6 && std::abs(dy) < 1e-6)
            continue;
        double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
        // fmod keeps the sign of its argument, so a negative turn is brought into 0..360 below.
        double turn = std::fmod(direction * (angle - start), 360.0);
        if (turn < 0)
            turn += 360;
        // Corners at the very start or end are left out, as those points are added anyway and
        // would make empty triangles.
        if (turn > 1e-6 && turn < sweep - 1e-6)
            turns[count++] = turn;
    }
    // At most four to order after the start, which is the least: an
    // insertion sort (std::sort over part of the array draws a spurious
    // array-bounds warning from g++'s optimiser in Release).
    for (std::size_t i = 2; i < count; ++i)
        for (std::size_t j = i; j > 1 && turns[j - 1] > turns[j]; --j)
            std::swap(turns[j - 1], turns[j]);
    turns[count++] = sweep;
    // Taken from the current size, so the indices are right even if the mesh already holds
    // vertices.
    const int centre = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(At(rect, pivot.x, pivot.y));
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 p = BoundaryFrom(pivot, start + direction * turns[i]);
        mesh.vertices.push_back(At(rect, p.x, p.y));
    }
    // Neighbouring edge points form a triangle with the centre; n points give n - 1 triangles.
    for (int i = centre + 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i)
        mesh.indices.insert(mesh.indices.end(), {centre, i, i + 1});
}

// Where the ray from the centre at `degrees` leaves the unit square.
Vector2 Boundary(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double dx = std::cos(radians);
    const double dy = std::sin(radians);
    // Dividing by the larger component stretches the direction until it touches the square. It is
    // at least 0.707, so never zero. At 30 degrees (0.866, 0.5) becomes (1, 0.577), which lands at
    // (1, 0.789).
    const double m = std::max(std::abs(dx), std::abs(dy));
    return {static_cast<float>(0.5 + 0.5 * dx / m), static_cast<float>(0.5 + 0.5 * dy / m)};
}

// An empty or negative rectangle adds nothing, so callers may fall back here without testing the
// size.
void AddSimple(Mesh& mesh, Rect rect) {
    if (rect.width > 0 && rect.height > 0)
        mesh.AddQuad(At(rect, 0, 0), At(rect, 0, 1), At(rect, 1, 1), At(rect, 1, 0));
}

}  // namespace

void ImageGeometry::Build(const Image& image, std::optional<Vector2> spritePixels, Mesh& mesh) {
    // Cleared before any return, so an image without a transform leaves an empty mesh rather than
    // the previous one.
    mesh.Clear();
    const engine::RectTransform* transform = image.RectTransform();
    if (!transform)
        return;
    const Rect rect = transform->Rect();
    // Tested ahead of the type: a warp image is drawn as a grid whatever its Type says.
    if (const auto* warp = dynamic_cast<const WarpImage*>(&image)) {
        mesh = Grid(rect, warp->Columns(), warp->Rows(), warp->Points());
        return;
    }
    const auto& sprite = image.ActiveSprite();
    switch (image.Type()) {
        case Image::ImageType::Simple:
            // The height test keeps the division valid. A zero width gives aspect 0, which
            // FitAspect answers with the whole rectangle.
            if (image.PreserveAspect() && spritePixels && spritePixels->y > 0)
                return AddSimple(mesh, FitAspect(rect, spritePixels->x / spritePixels->y));
            return AddSimple(mesh, rect);
        case Image::ImageType::Sliced: {
            if (!sprite || !spritePixels)
                return AddSimple(mesh, rect);
            // The border is needed twice: in sprite pixels to cut the texture, and in rectangle
            // units to place the cuts. A border of 20 pixels at 2 pixels per unit is 10 units
            // wide. A PixelsPerUnit of zero or less counts as 1.
            const std::array<float, 4> pixels = sprite->Border();
            const float perUnit = image.PixelsPerUnit() > 0 ? image.PixelsPerUnit() : 1;
            std::array<float, 4> units{};
            for (std::size_t i = 0; i < 4; ++i)
                units[i] = std::max(pixels[i], 0.0f) / perUnit;
            mesh = Sliced(rect, *spritePixels, pixels, units);
            return;
        }
        case Image::ImageType::Filled:
            // A fill that counts down changes every frame: it keeps the
            // mesh's buffers.
            return AddFilled(mesh, rect, image.GetFillMethod(), image.FillOrigin(),
                             image.FillClockwise(), image.FillAmount());
        case Image::ImageType::Tiled: {
            if (!sprite || !spritePixels)
                return AddSimple(mesh, rect);
            const float perUnit = image.PixelsPerUnit() > 0 ? image.PixelsPerUnit() : 1;
            // The size of one tile is the sprite's size in units: 64 pixels at 2 per unit repeat
            // every 32 units.
            mesh = Tiled(rect, *spritePixels * (1 / perUnit));
            return;
        }
    }
    // Reached only for a type value that the switch does not name.
    AddSimple(mesh, rect);
}

Mesh ImageGeometry::Simple(Rect rect) {
    Mesh mesh;
    AddSimple(mesh, rect);
    return mesh;
}

// Repeats the tile from the bottom-left corner, cutting the last column and row to fit. A width of
// 250 with tiles of 100 gives three columns, the last 50 wide with u ending at 0.5. An empty
// rectangle or tile gives an empty mesh.
Mesh ImageGeometry::Tiled(Rect rect, Vector2 tile) {
    Mesh mesh;
    if (rect.width <= 0 || rect.height <= 0 || tile.x <= 0 || tile.y <= 0)
        return mesh;
    const double columns = std::ceil(rect.width / tile.x);
    const double rows = std::ceil(rect.height / tile.y);
    // Tiny tiles in a large rectangle would make a huge mesh; past the limit one stretched quad
    // stands in. The counts are doubles, so their product cannot overflow an int.
    if (columns * rows > kMaxTiles)
        return Simple(rect);
    for (float y = 0; y < rect.height; y += tile.y) {
        const float h = std::min(tile.y, rect.height - y);
        for (float x = 0; x < rect.width; x += tile.x) {
            const float w = std::min(tile.x, rect.width - x);
            const float u = w / tile.x;
            const float v = h / tile.y;
            // The cut tile keeps its bottom-left part: v runs down from 1.
            const float x0 = rect.x + x;
            const float y0 = rect.y + y;
            mesh.AddQuad({{x0, y0}, {0, 1}}, {{x0, y0 + h}, {0, 1 - v}},
                         {{x0 + w, y0 + h}, {u, 1 - v}}, {{x0 + w, y0}, {u, 1}});
        }
    }
    return mesh;
}

// Points go row by row from the bottom, as offsets from the rectangle's corner. Texture
// coordinates stay evenly spaced whatever the points are, and that is what bends the image. Each
// point is one vertex, shared by the cells around it.
Mesh ImageGeometry::Grid(Rect rect, int columns, int rows, const std::vector<Vector2>& points) {
    Mesh mesh;
    // Two points each way are the least that make a cell, and they keep columns - 1 and rows - 1
    // from being zero below.
    if (columns < 2 || rows < 2 ||
        points.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
        return Simple(rect);
    mesh.vertices.reserve(points.size());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Vector2 p = points[static_cast<std::size_t>(r * columns + c)];
            const float s = static_cast<float>(c) / static_cast<float>(columns - 1);
            const float t = static_cast<float>(r) / static_cast<float>(rows - 1);
            mesh.vertices.push_back({{rect.x + p.x, rect.y + p.y}, {s, 1 - t}});
        }
    }
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            // With 3 columns, the second cell of the bottom row has bl 1, br 2, tl 4 and tr 5, and
            // is split along the line from bl to tr.
            const int bl = r * columns + c;
            const int br = bl + 1;
            const int tl = bl + columns;
            const int tr = tl + 1;
            mesh.indices.insert(mesh.indices.end(), {bl, tl, tr, bl, tr, br});
        }
    }
    return mesh;
}

// Takes the full width first and falls back to the full height if that is too tall, then centres
// the result. Aspect 1 in 200 x 100 first gives 200 x 200, then 100 x 100 placed 50 from the left.
Rect ImageGeometry::FitAspect(Rect rect, float aspect) {
    if (aspect <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    float w = rect.width;
    float h = w / aspect;
    if (h > rect.height) {
        h = rect.height;
        w = h * aspect;
    }
    return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

Mesh ImageGeometry::Sliced(Rect rect, Vector2 spritePixels, std::array<float, 4> borderPixels,
                           std::array<float, 4> borderUnits) {
    // Both arrays run left, bottom, right, top. Without any border there is nothing to keep
    // unstretched, so one quad does.
    if (spritePixels.x <= 0 || spritePixels.y <= 0 ||
        std::all_of(borderPixels.begin(), borderPixels.end(), [](float b) { return b <= 0; }))
        return Simple(rect);
    Mesh mesh;
    if (rect.width <= 0 || rect.height <= 0)
        return mesh;
    auto [left, bottom, right, top] = borderUnits;
    // A rectangle smaller than its two borders shows them shrunk alike.
    if (left + right > rect.width) {
        // Borders of 20 and 40 in a width of 30 give k 0.5, so 10 and 20. The texture cuts below
        // do not change, so the corners are shown whole but smaller.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // A sprite 64 pixels wide with side borders of 16 is cut at u 0.25 and 0.75. The clamps hold
    // borders wider than the sprite inside the texture.
    const float us[4] = {0, std::clamp(borderPixels[0] / spritePixels.x, 0.0f, 1.0f),
                         std::clamp(1 - borderPixels[2] / spritePixels.x, 0.0f, 1.0f), 1};
    // Listed from the bottom up to match ys, hence falling from 1 to 0.
    const float vs[4] = {1, std::clamp(1 - borderPixels[1] / spritePixels.y, 0.0f, 1.0f),
                         std::clamp(borderPixels[3] / spritePixels.y, 0.0f, 1.0f), 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // A side without a border makes a column or row of no size, which is skipped.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row])
                continue;
            mesh.AddQuad({{xs[col], ys[row]}, {us[col], vs[row]}},
                         {{xs[col], ys[row + 1]}, {us[col], vs[row + 1]}},
                         {{xs[col + 1], ys[row + 1]}, {us[col + 1], vs[row + 1]}},
                         {{xs[col + 1], ys[row]}, {us[col + 1], vs[row]}});
        }
    }
    return mesh;
}

// A new mesh around AddFilled; Build calls that directly to reuse the caller's mesh.
Mesh ImageGeometry::Filled(Rect rect, Image::FillMethod method, int origin, bool clockwise,
                           float amount) {
    Mesh mesh;
    AddFilled(mesh, rect, method, origin, clockwise, amount);
    return mesh;
}

void ImageGeometry::AddFilled(Mesh& mesh, Rect rect, Image::FillMethod method, int origin,
                              bool clockwise, float amount) {
    // Nothing is added for an amount of zero or less; above 1 counts as full.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || rect.width <= 0 || rect.height <= 0)
        return;
    switch (method) {
        case Image::FillMethod::Horizontal: {
            // Origin 1 fills from the right, any other value from the left: an amount of 0.25
            // covers 0.75..1 or 0..0.25.
            const float s0 = origin == 1 ? 1 - amount : 0;
            const float s1 = origin == 1 ? 1 : amount;
            mesh.AddQuad(At(rect, s0, 0), At(rect, s0, 1), At(rect, s1, 1), At(rect, s1, 0));
            return;
        }
        case Image::FillMethod::Vertical: {
            // Origin 1 fills from the top, any other value from the bottom.
            const float t0 = origin == 1 ? 1 - amount : 0;
            const float t1 = origin == 1 ? 1 : amount;
            mesh.AddQuad(At(rect, 0, t0), At(rect, 0, t1), At(rect, 1, t1), At(rect, 1, t0));
            return;
        }
        case Image::FillMethod::Radial90: {
            if (amount >= 1)
                return AddSimple(mesh, rect);
            // Corners and the angle a clockwise fill starts from.
            static constexpr Vector2 kPivot[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr double kStart[4] = {90, 0, -90, 180};
            // An origin outside 0..3 is clamped, so it cannot index past the tables. A
            // counterclockwise fill starts 90 degrees back, at the other end of the same quarter:
            // from corner (0, 0) it turns from 0 up to 90 rather than from 90 down to 0.
            const int o = std::clamp(origin, 0, 3);
            return AddFan(mesh, rect, kPivot[o], clockwise ? kStart[o] : kStart[o] - 90,
                          clockwise ? -1 : 1, amount * 90.0);
        }
        case Image::FillMethod::Radial180: {
            if (amount >= 1)
                return AddSimple(mesh, rect);
            // Pivots are the middles of the bottom, left, top and right edges. The clockwise start
            // lies along that edge, so the half turn crosses the rectangle; counterclockwise
            // begins at the edge's other end.
            static constexpr Vector2 kPivot[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr double kStart[4] = {180, 90, 0, -90};
            const int o = std::clamp(origin, 0, 3);
            return AddFan(mesh, rect, kPivot[o], clockwise ? kStart[o] : kStart[o] - 180,
                          clockwise ? -1 : 1, amount * 180.0);
        }
        case Image::FillMethod::Radial360:
            break;
    }
    if (amount >= 1)
        return AddSimple(mesh, rect);
    // Origins 0..3 start at the bottom, right, top and left edge's middle.
    static constexpr double kStart[4] = {-90, 0, 90, 180};
    const double start = kStart[std::clamp(origin, 0, 3)];
    const double direction = clockwise ? -1 : 1;
    const double sweep = amount * 360.0;
    // The fan needs a point at every corner the sweep passes (corners lie
    // at 45 degrees plus multiples of 90): the start, at most four corners
    // and the end.
    std::array<double, 6> turns{};
    std::size_t count = 0;
    turns[count++] = 0;
    // The starts are multiples of 90, so the first corner comes after 45 degrees. For origin 0
    // clockwise the product is -135, fmod gives -45, and adding 90 gives 45.
    double first = std::fmod(direction * (45 - start), 90.0);
    if (first <= 0)
        first += 90;
    // The bound on count keeps one slot free for the end. With an amount of 0.5 the sweep is 180,
    // so the corners at 45 and 135 are added, and the fan has three triangles over the left half
    // when clockwise from the bottom.
    for (double x = first; x < sweep && count + 1 < turns.size(); x += 90)
        turns[count++] = x;
    turns[count++] = sweep;
    const int centre = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(At(rect, 0.5f, 0.5f));
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 p = Boundary(start + direction * turns[i]);
        mesh.vertices.push_back(At(rect, p.x, p.y));
    }
    for (int i = centre + 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i)
        mesh.indices.insert(mesh.indices.end(), {centre, i, i + 1});
}

}  // namespace engine
