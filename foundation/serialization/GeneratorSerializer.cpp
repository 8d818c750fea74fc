/*
 * Writes generated texts to disk one after another; a failure throws and ends the run, leaving the
 * files already written in place.
 */
#include "foundation/serialization/GeneratorSerializer.h"

#include <fstream>

#include "platform/core/Exceptions.h"

namespace tindrel {

void GeneratorSerializer::Save(const std::vector<GeneratedFile>& files) {
    for (const GeneratedFile& file : files) SaveToFile(file.FileInfo, file.FileData);
}

void GeneratorSerializer::SaveToFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path full = std::filesystem::absolute(file);
    if (full.has_parent_path()) std::filesystem::create_directories(full.parent_path());
    std::error_code ignored;
    std::filesystem::remove(full, ignored);
    // Binary mode keeps the text's line endings as given.
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so the check below also catches a write that fails late.
    out.close();
    if (!out) throw core::Exception("[GeneratorSerializer] Cannot write " + full.string());
}

}  // namespace tindrel
