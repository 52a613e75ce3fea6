// The materials that forms put on images, through LoadManager::SetImageMaterial.
#pragma once

namespace MaterialsPath {

inline constexpr char GrayMatMask[] = "Assets/ArtRes/Materials/GrayMatMask.mat";
inline constexpr char ColoredMatMask[] = "Assets/ArtRes/Materials/ColoredMatMask.mat";
inline constexpr char Flowlightting[] = "Assets/ArtRes/Materials/Flowlightting.mat";

}  // namespace MaterialsPath
