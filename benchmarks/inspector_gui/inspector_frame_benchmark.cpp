// One frame of 200 widgets, all in view, up to the point where triangles go to the renderer.

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>
#include <vector>

#include "comparison.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "inspector_gui/krin.h"

namespace morvaine::bench {
namespace {

// Forty rows share a height of 4000, 100 for each row, so no widget falls outside the window.
// ImGui skips most of the work for clipped widgets, so a shorter screen would make the frame
// cheaper.
constexpr Vec2Int kScreen{540, 4000};

/// Five widgets: a label with a field, a slider, a check box and a button.
struct Row {
  std::string label;
  std::string name = "Torpedo";
  float speed = 0.5f;
  bool armed = true;
};

std::vector<Row> MakeRows() {
  std::vector<Row> rows;
  rows.reserve(40);
  for (int i = 0; i < 40; ++i) rows.push_back({"Tube " + std::to_string(i)});
  return rows;
}

void KrinFrame(benchmark::State& state) {
  Screen::SetSize(kScreen);
  // The rows and the window outlive the timed loop, so the frames work on the same data and only
  // the passes themselves are measured.
  std::vector<Row> rows = MakeRows();
  krin::GameView::Window window;
  const krin::GameView::WindowFunction inspect = [&] {
    for (Row& row : rows) {
      krin::edit(row.label, row.name).nl();
      krin::edit01(row.speed);
      krin::toggle(row.armed);
      krin::Click("Fire").nl();
    }
    return false;
  };
  for (auto _ : state) {
    Gui::BeginPass();
    window.Render(&rows, inspect, "Tubes");
    Gui::EndPass();
  }
}

void BareFrame(benchmark::State& state) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(kScreen.x, kScreen.y);
  // No renderer backend is set up here to prepare the font atlas, so it is built by hand before
  // the first NewFrame.
  io.Fonts->Build();
  std::vector<Row> rows = MakeRows();
  for (auto _ : state) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Tubes");
    for (Row& row : rows) {
      // The rows repeat the labels "##name", "##speed", "##armed" and "Fire". The row's address
      // keeps their ids apart, which holds because `rows` is not resized while frames run.
      ImGui::PushID(&row);
      ImGui::TextUnformatted(row.label.c_str());
      ImGui::SameLine();
      ImGui::InputText("##name", &row.name);
      ImGui::SliderFloat("##speed", &row.speed, 0, 1, "");
      ImGui::SameLine();
      ImGui::Checkbox("##armed", &row.armed);
      ImGui::SameLine();
      ImGui::Button("Fire");
      ImGui::PopID();
    }
    ImGui::End();
    // Render closes the frame and gathers the draw lists; nothing draws them.
    ImGui::Render();
  }
  ImGui::DestroyContext();
}

const Comparison kFrame = AtMost("inspector_frame", 3, TimeOf(KrinFrame), TimeOf(BareFrame));

}  // namespace
}  // namespace morvaine::bench
