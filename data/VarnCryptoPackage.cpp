/*
 * Brings the enciphered trees of a package into line with the plain ones in two passes. The first
 * walks the plain trees, asks twinOf for each file's target path and whether to encipher it, and
 * writes the targets whose bytes differ. It also collects the target paths in a set. The second
 * deletes files in the enciphered trees that are not in that set, so it has to come after the
 * first. The folder pairs for both passes and for twinOf come from the path table through trees.
 */
#include "data/VarnCryptoPackage.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "data/VarnCryptoPath.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCryptoExtension = ".cvarn";
constexpr const char* kPlainExtensions[] = {".json", ".varn"};

// "datacard/listcard" gives "datacard". A path without a slash has no folder part and gives an
// empty string, which callers treat as no tree.
std::string firstComponent(const std::string& path) {
    auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Campaign text files sit directly in a campaign folder: "<tree>/<folder>/<name>".
bool isCampaignText(const std::string& tree, const std::string& rest) {
    // The last test demands exactly one slash in rest: "forest/intro" is campaign text,
    // "forest/mission2/reward.json" is not.
    const std::string textTree = firstComponent(VarnCryptoPath::plainPattern(kCryptoPathCampaignText));
    return tree == textTree && rest.find('/') != std::string::npos && rest.find('/') == rest.rfind('/');
}

// "reward.json" becomes "reward.cvarn" and "listcard" becomes "listcard.cvarn". "a.png" has a dot
// but no listed extension, so it gives nullopt.
std::optional<std::string> cryptoName(const std::string& name) {
    for (const char* extension : kPlainExtensions) {
        if (endsWith(name, extension))
            return name.substr(0, name.size() - std::string(extension).size()) + kCryptoExtension;
    }
    if (name.find('.') == std::string::npos) return name + kCryptoExtension;
    return std::nullopt;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> VarnCryptoPackage::trees() {
    std::vector<std::pair<std::string, std::string>> result;
    for (int tag = 0; tag < kCryptoPathTagCount; ++tag) {
        auto plain = firstComponent(VarnCryptoPath::plainPattern(static_cast<enumVarnCryptoPathTag>(tag)));
        auto crypto = firstComponent(VarnCryptoPath::cryptoPattern(static_cast<enumVarnCryptoPathTag>(tag)));
        // Drops the reserved empty row and patterns without a fixed folder, such as "%s%s.varn".
        if (plain.empty() || plain.find('%') != std::string::npos) continue;
        std::pair<std::string, std::string> entry{plain, crypto};
        bool known = false;
        // Several tags share a folder; without this test build would walk the same tree once per
        // tag.
        for (const auto& existing : result) known = known || existing == entry;
        if (!known) result.push_back(entry);
    }
    return result;
}

std::optional<VarnCryptoPackage::Twin> VarnCryptoPackage::twinOf(const std::string& plainRelative) {
    const std::string tree = firstComponent(plainRelative);
    const std::string rest = tree.empty() ? std::string() : plainRelative.substr(tree.size() + 1);
    const auto slash = rest.rfind('/');
    const std::string name = slash == std::string::npos ? rest : rest.substr(slash + 1);
    if (name.empty() || name.front() == '.') return std::nullopt;
    for (const auto& [plain, crypto] : trees()) {
        if (plain != tree) continue;
        // Tested before the renaming, because campaign text keeps its name whatever its extension.
        if (isCampaignText(tree, rest)) return Twin{crypto + "/" + rest, false};
        auto renamed = cryptoName(name);
        if (!renamed) return std::nullopt;
        // For "campaign/forest/mission2/reward.json" the middle part is "forest/mission2/", so the
        // twin is "cryptocampaign/forest/mission2/reward.cvarn".
        return Twin{crypto + "/" + rest.substr(0, rest.size() - name.size()) + *renamed, true};
    }
    return std::nullopt;
}

bool VarnCryptoPackage::build(const std::string& packageDir, const VarnDataFileKey& key, Result* result) {
    Result counts;
    auto* files = engine::FileUtils::getInstance();
    const fs::path root(packageDir);
    std::set<std::string> twins;
    std::error_code ec;

    for (const auto& [plain, crypto] : trees()) {
        const fs::path tree = root / plain;
        if (!fs::is_directory(tree, ec)) continue;
        for (fs::recursive_directory_iterator it(tree, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            // The generic form uses '/' on every platform, which twinOf splits on and which the
            // second pass needs to find the same path in the set.
            const std::string relative = it->path().lexically_relative(root).generic_string();
            auto twin = twinOf(relative);
            if (!twin) {
                engine::log("varn-cipher: %s is not a data file of the table, skipped", relative.c_str());
                ++counts.skipped;
                continue;
            }
            // Noted before the read, so that a source which exists but cannot be read keeps its
            // earlier twin.
            twins.insert(twin->path);
            auto bytes = files->readFile(it->path().string());
            if (!bytes) {
                engine::log("varn-cipher: cannot read %s", relative.c_str());
                ++counts.failed;
                continue;
            }
            // Has to precede the comparison below, since the existing twin holds enciphered bytes.
            if (twin->encipher) key.apply(*bytes);
            const fs::path target = root / twin->path;
            auto existing = fs::exists(target, ec) ? files->readFile(target.string()) : std::nullopt;
            if (existing && *existing == *bytes) {
                ++counts.unchanged;
                continue;
            }
            if (!files->createDirectory(target.parent_path().string()) ||
                !files->writeStringToFile(*bytes, target.string())) {
                engine::log("varn-cipher: cannot write %s", twin->path.c_str());
                ++counts.failed;
                continue;
            }
            ++counts.written;
        }
        if (ec) {
            engine::log("varn-cipher: cannot walk %s: %s", plain.c_str(), ec.message().c_str());
            ++counts.failed;
            ec.clear();
        }
    }

    for (const auto& [plain, crypto] : trees()) {
        const fs::path tree = root / crypto;
        if (!fs::is_directory(tree, ec)) continue;
        // Collected first and deleted after the walk, so that the directory does not change under
        // the iterator.
        std::vector<fs::path> stale;
        for (fs::recursive_directory_iterator it(tree, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            if (!twins.count(it->path().lexically_relative(root).generic_string()))
                stale.push_back(it->path());
        }
        ec.clear();
        for (const auto& path : stale) {
            if (fs::remove(path, ec)) ++counts.removed;
        }
    }

    if (result) *result = counts;
    // Skipped files are counted and logged but do not make the build fail.
    return counts.failed == 0;
}
