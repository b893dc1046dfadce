/*
 * Joins the encoder and the painter: text goes to QRCodeGenerator, and a resulting code is drawn
 * at the fixed module size.
 */
#include "framework/qr/QRGenerator.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace Framework::QRGenerator {

// Black on white, at the default level L of the longer overload.
std::shared_ptr<Engine::Texture> EncodeString(std::string_view text) {
  return EncodeString(text, {0, 0, 0, 255}, {255, 255, 255, 255});
}

std::shared_ptr<Engine::Texture> EncodeString(std::string_view text, Engine::Color darkColor, Engine::Color lightColor,
                                              QRCodeGenerator::ECCLevel errorCorrectionLevel) {
  const std::optional<QRCode> code = QRCodeGenerator::CreateQrCode(text, errorCorrectionLevel);
  if (!code) {
    Engine::Log::Error("[QR] a text of ", text.size(), " bytes does not fit a QR code at level ",
                       static_cast<int>(errorCorrectionLevel));
    return nullptr;
  }
  // The result can still be null here, without a log entry, when GetGraphic gets no surface.
  return code->GetGraphic(kPixelsPerModule, darkColor, lightColor);
}

}  // namespace Framework::QRGenerator
