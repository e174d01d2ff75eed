/*
 * Builds two plain-text descriptions of the device from the facts that the platform layer reports.
 * Each is a run of "label: value" lines under bare section headings. Both use the same section
 * helpers, whose texts end with a line break, so that sections can be joined by plain
 * concatenation. GetInfo adds the user id and the build, while GetErrorReportInfo adds the main
 * memory and writes units after the processor's frequency and the memory size.
 */
#include "services/device/device_info.h"

#include <fmt/format.h>

#include "platform/sdk/device.h"
#include "platform/sdk/sdks.h"
#include "services/build_info.h"

namespace qf::DeviceInfo {
namespace {

using sdk::DeviceFacts;

std::string Line(std::string_view label, const auto& value) {
    return fmt::format("{}: {}\n", label, value);
}

// An unavailable value gives an empty string, so the whole line drops out and its neighbours still
// join up.
std::string LineIfKnown(std::string_view label, const std::string& value) {
    return value == DeviceFacts::UNAVAILABLE ? "" : Line(label, value);
}

std::string DeviceSection(const DeviceFacts& facts) {
    return "Device\n" + LineIfKnown("Model", facts.model) + LineIfKnown("Name", facts.name) +
           Line("Type", facts.type);
}

std::string SystemSection(const DeviceFacts& facts) {
    return "OS\n" + Line("Name", facts.operatingSystem) + Line("Family", facts.operatingSystemFamily);
}

std::string GraphicSection(const DeviceFacts::Graphics& graphics) {
    return "Graphic\n" + Line("Name", graphics.name) + Line("Type", graphics.type) +
           Line("Version", graphics.version) + Line("Memory", graphics.memoryMegabytes);
}

std::string SupportLines(const DeviceFacts& facts) {
    // fmt would print a bool in lower case, so the capitalised words are chosen here.
    const auto word = [](bool supported) { return supported ? "True" : "False"; };
    return Line("Audio", word(facts.supportsAudio)) + Line("Vibration", word(facts.supportsVibration));
}

}  // namespace

std::string GetInfo(const std::string& userId) {
    const DeviceFacts& facts = sdk::Current().GetDevice().Facts();
    std::string text = Line("UID", userId);
    text += Line("Game Version", BuildInfo::VERSION);
    text += Line("Build Version", BuildInfo::BuildReference);
    text += DeviceSection(facts) + GraphicSection(facts.graphics) + SystemSection(facts);
    text += "Processor\n";
    text += Line("Count", facts.processorCount);
    text += Line("Frequency", facts.processorMegahertz);
    text += LineIfKnown("Type", facts.processorType);
    text += "Support\n" + SupportLines(facts);
    // Drops the line break after the last line: "Vibration: True\n" ends as "Vibration: True".
    text.pop_back();
    return text;
}

std::string GetErrorReportInfo() {
    const DeviceFacts& facts = sdk::Current().GetDevice().Facts();
    std::string text = DeviceSection(facts) + SystemSection(facts);
    text += "System\n";
    text += LineIfKnown("CPU", facts.processorType);
    text += Line("CPU Count", facts.processorCount);
    text += Line("CPU Frequency", fmt::format("{} MHz", facts.processorMegahertz));
    text += Line("Memory", fmt::format("{} MB", facts.memoryMegabytes));
    return text + SupportLines(facts) + GraphicSection(facts.graphics);
}

}  // namespace qf::DeviceInfo
