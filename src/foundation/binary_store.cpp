#include "foundation/binary_store.hpp"

#include "platform/files/data_folder.hpp"
#include "platform/files/text_list_codec.hpp"

namespace br {
namespace {

// The name is one file name: a name with a separator is refused by the data folder's check.
plat::DataPath FileOf(std::string_view name) {
    return plat::DataPath("", std::string(name.empty() ? "gamedata" : name) + ".dat");
}

}  // namespace

BinaryStore& BinaryStore::Instance() {
    static BinaryStore instance;
    return instance;
}

std::optional<BinaryStore::TextList> BinaryStore::Load(std::string_view name) const {
    return plat::LoadTextList(plat::Data(), FileOf(name));
}

bool BinaryStore::Save(const TextList& obj, std::string_view name) const {
    return plat::SaveTextList(plat::Data(), FileOf(name), obj);
}

}  // namespace br
