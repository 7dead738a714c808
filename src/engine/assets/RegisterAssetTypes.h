#pragma once

namespace engine {

class Types;

// Connects data files to the keyed catalogue: installs the AssetResolver
// function (BundleAssetResolver) through which {"asset": key} fields
// resolve when an instance is built. It answers at once: from the bundle
// whose template is being built, then from the current world's catalogue
// (code registrations, and catalogue entries, whose file is read then if
// no copy is held: sprites, textures, audio clips, animator controllers,
// templates, data assets). It holds no reference on the key: the field's
// shared_ptr keeps the asset alive. An unknown key, a key of another type
// or a file that cannot be read leaves the field at its default with a
// Warn (and the failure's Error line). Call once from main and from test
// fixtures; calling it again is harmless.
void RegisterAssetTypes(Types& types);

}  // namespace engine
