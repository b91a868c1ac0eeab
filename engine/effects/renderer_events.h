// The custom event sent when the GL context was recreated (after the app
// comes back to the foreground on some devices): shader users rebuild their
// programs on it. The director's dispatcher delivers it synchronously.
#pragma once

namespace engine {

inline constexpr const char* kEventRendererRecreated = "event_renderer_recreated";

// Sends the event to every listener of it, now.
void postRendererRecreated();

}  // namespace engine
