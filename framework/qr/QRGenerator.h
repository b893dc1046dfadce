#pragma once
// QR code pictures for the screens that show one (house ads, dialogs with an address).
//
//   ui.rawImage->texture = Framework::QRGenerator::EncodeString(url, dark, light);
//
// Every module is 20 x 20 pixels and the quiet zone is 4 modules, so a version-1 code is
// (21 + 8) x 20 = 580 pixels square. A text too long for any version gives nullptr (logged).

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "framework/qr/QRCode.h"

namespace Framework::QRGenerator {

constexpr int kPixelsPerModule = 20;

std::shared_ptr<Engine::Texture> EncodeString(std::string_view text);
std::shared_ptr<Engine::Texture> EncodeString(std::string_view text, Engine::Color darkColor,
                                              Engine::Color lightColor,
                                              QRCodeGenerator::ECCLevel errorCorrectionLevel = QRCodeGenerator::ECCLevel::L);

}  // namespace Framework::QRGenerator
