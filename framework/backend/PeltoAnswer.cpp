/*
 * Turns a response body into an answer: unparsable text becomes an error, and a non-empty "E" ends
 * parsing before "P" is read.
 */
#include "framework/backend/PeltoAnswer.h"

namespace Framework {

PeltoAnswer PeltoAnswer::Parse(std::string_view body) {
  PeltoAnswer answer;
  const auto envelope = JObject::OptParse(body, std::nullopt);
  if (!envelope) {
    answer.error = "Response format error!";
    return answer;
  }
  if (const auto error = (*envelope)["E"].GetString(); error && !error->empty()) {
    answer.error = *error;
    return answer;
  }
  answer.payload = (*envelope)["P"].OptObject();
  // A negative hbTime is left unset, so the caller keeps its interval.
  if (const auto hb = answer.payload["hbTime"].GetInt(); hb && *hb >= 0) answer.hbTime = *hb;
  if (auto config = answer.payload["config"].GetObject()) answer.config = std::move(*config);
  return answer;
}

}  // namespace Framework
