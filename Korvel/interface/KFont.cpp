/*
 * Loads a font's measurements and turns text into textured quads. `DrawString` maps each byte to a
 * cell and appends a quad through `AddGlyph`; the quads pile up until `Clear`. `MeasureString`
 * adds up the same widths without drawing.
 */
#include "Korvel/interface/KFont.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KText.h"
#include "Korvel/render/KGraphics.h"

namespace {

// Index 0 counts too, hence the 1, added as `size_t` so that it cannot wrap.
constexpr size_t kMostVertices = size_t{std::numeric_limits<VertexIndex>::max()} + 1;

// The last four rows belong to the bytes from 192 up; 128 to 191 share the cells of 64 to 127.
std::optional<int> GlyphOf(char character)
{
    // Where char is signed, byte 200 would be negative and pass for a control character. 'A' (65)
    // gives glyph 33, byte 192 gives 96.
    const int code = static_cast<unsigned char>(character);
    if (code < ' ')
        return std::nullopt;
    return code < 128 ? code - 32 : code - 96;
}

std::optional<CKFont::Metrics> ReadMetrics(std::string_view text)
{
    CKTextReader lines(text);
    std::vector<std::string> header;
    // The four header lines must come in this order; any other key rejects the file.
    for (const std::string_view key : {"width", "height", "x", "y"}) {
        lines.NextLine();
        const CKFields fields(lines.Line(), '\t');
        if (fields.Text(0) != key)
            return std::nullopt;
        header.push_back(fields.Text(1));
    }

    CKFont::Metrics metrics{.textureSize = Vec2(ToInt(header[0]), ToInt(header[1])) * InterfaceScale(),
                            .cellSize = Vec2(ToFloat(header[2]), ToFloat(header[3])) * InterfaceScale()};
    // Widths that the file lacks stay 0. The extra pixel is not scaled: 10 at scale 1.5 becomes
    // 16.
    for (float& width : metrics.glyphWidths)
        if (lines.NextLine())
            width = CKFields(lines.Line(), '\t').Float(1) * InterfaceScale().x + 1.0f;
    return metrics;
}

} // namespace

std::unique_ptr<CKFont> CKLoader::LoadFont(std::string_view fileName, std::string_view textureName,
                                           std::string_view effectName, int spacing)
{
    CKFileReader file(EnginePath("Interface\\Fonts", fileName));
    if (Failed(file.Load()))
        return nullptr;
    const auto metrics = ReadMetrics(file.GetData());
    if (!metrics) {
        Log("{} - bad font file!!!\n", fileName);
        return nullptr;
    }

    auto font = std::make_unique<CKFont>(*metrics, static_cast<float>(spacing));
    font->SetTexture(textureName);
    font->effectName = effectName;
    renderer.textureManager.GetTexture(textureName, CKTextureManager::Use::Interface);
    renderer.effectManager.GetEffect(effectName);
    return font;
}

void CKFont::Clear()
{
    workVertices.clear();
    indices.clear();
}

Status CKFont::DrawString(Vec2 topLeft, std::string_view text)
{
    float pen = 0.0f;
    for (const char character : text) {
        // Past this limit the cast in `AddGlyph` would wrap, and new indices would point at
        // earlier glyphs.
        if (workVertices.size() >= kMostVertices)
            return Report(Status::Fail);
        if (const auto glyph = GlyphOf(character)) {
            AddGlyph({topLeft.x + pen, topLeft.y}, *glyph);
            pen += metrics.glyphWidths[*glyph] + spacing;
        }
    }
    return Status::Ok;
}

void CKFont::AddGlyph(Vec2 topLeft, int glyph)
{
    const Vec2 extent(metrics.glyphWidths[glyph], metrics.cellSize.y);
    // Keeps a texture size of 0 from dividing by zero.
    const Vec2 texels = glm::max(metrics.textureSize, 1.0f);
    // Glyph 33 is in column 1, row 2; with 16-pixel cells in a 256-pixel texture it starts at
    // (0.0625, 0.125).
    const Vec2 uv = Vec2(glyph % kColumns, glyph / kColumns) * metrics.cellSize / texels;
    const ScreenQuad quad = MakeScreenQuad(topLeft / Divisor(), glm::ceil(topLeft + extent) / Divisor(), uv,
                                           uv + extent / texels);

    // Indices go first, while the vertex count is still the number of this quad's first vertex.
    for (const VertexIndex index : kQuadIndices)
        indices.push_back(static_cast<VertexIndex>(workVertices.size() + index));
    workVertices.insert(workVertices.end(), quad.begin(), quad.end());
}

// Includes the spacing after the last glyph: widths 10 and 12 with spacing 2 give 24 + 2 = 26.
float CKFont::MeasureString(std::string_view text) const
{
    float width = 0.0f;
    for (const char character : text)
        if (const auto glyph = GlyphOf(character))
            width += metrics.glyphWidths[*glyph] + spacing;
    return width;
}
