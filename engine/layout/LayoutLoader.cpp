#include "engine/layout/LayoutLoader.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/layout/LayoutTypes.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

namespace engine {
namespace {

using layout::LayoutFields;

class TreeBuilder {
public:
    explicit TreeBuilder(const std::string& file) : file_(file) {}

    // Builds the node and its subtree; nullptr (logged) when the node is left out. where is the
    // node's path of child indices, its name in the log when it has none of its own.
    Node* build(const rapidjson::Value& value, const std::string& where, int depth) {
        if (!value.IsObject()) {
            log("LayoutLoader: \"%s\": node \"%s\" is not an object; left out", file_.c_str(), where.c_str());
            return nullptr;
        }
        if (depth > LayoutLoader::kMaxDepth) {
            log("LayoutLoader: \"%s\": node \"%s\" is nested deeper than %d levels; left out", file_.c_str(),
                where.c_str(), LayoutLoader::kMaxDepth);
            return nullptr;
        }
        std::string label = where;
        auto name = value.FindMember("name");
        if (name != value.MemberEnd() && name->value.IsString()) label = name->value.GetString();
        LayoutFields fields(value, file_, label);

        auto typeName = fields.string("type");
        const layout::LayoutType* type = typeName ? layout::findLayoutType(*typeName) : nullptr;
        if (!type) {
            log("LayoutLoader: \"%s\": node \"%s\": field \"type\" %s%s%s; left out", file_.c_str(),
                label.c_str(), typeName ? "names no known type \"" : "is missing",
                typeName ? typeName->c_str() : "", typeName ? "\"" : "");
            return nullptr;
        }
        Node* node = type->create();
        if (!node) {
            log("LayoutLoader: \"%s\": node \"%s\": a %s could not be created", file_.c_str(), label.c_str(),
                type->name);
            return nullptr;
        }
        layout::readNodeFields(fields, node);
        if (type->widget) layout::readWidgetFields(fields, static_cast<ui::Widget*>(node));
        type->read(fields, node);

        if (const auto* children = fields.array("children")) {
            for (rapidjson::SizeType i = 0; i < children->Size(); ++i) {
                std::string path = where + "/" + std::to_string(i);
                if (Node* child = build((*children)[i], path, depth + 1)) attach(node, child, label);
            }
        }
        fields.reportUnknown();
        return node;
    }

private:
    // List and page views take their widget children as items and pages; other widgets keep plain
    // nodes beside their widget children.
    void attach(Node* parent, Node* child, const std::string& label) {
        auto* widget = dynamic_cast<ui::Widget*>(child);
        if (auto* list = dynamic_cast<ui::ListView*>(parent)) {
            if (widget) return list->pushBackCustomItem(widget);
        } else if (auto* pages = dynamic_cast<ui::PageView*>(parent)) {
            if (auto* page = dynamic_cast<ui::Layout*>(child)) return pages->addPage(page);
            log("LayoutLoader: \"%s\": node \"%s\": a page must be a Panel; \"%s\" left out", file_.c_str(),
                label.c_str(), child->getName().c_str());
            return;
        } else if (auto* owner = dynamic_cast<ui::Widget*>(parent); owner && !widget) {
            return owner->addNode(child, child->getLocalZOrder());
        }
        parent->addChild(child, child->getLocalZOrder());
    }

    const std::string& file_;
};

using ParsedLayout = std::shared_ptr<const rapidjson::Document>;

// The parsed text of a layout document whose version and shape are right; null (logged) otherwise.
ParsedLayout parse(const std::string& text, const std::string& file) {
    auto doc = std::make_shared<rapidjson::Document>();
    if (auto parsed = parseJson(text, *doc); !parsed) {
        log("LayoutLoader: \"%s\" is not valid JSON (%s)", file.c_str(), parsed.error.c_str());
        return nullptr;
    }
    if (!doc->IsObject()) {
        log("LayoutLoader: \"%s\" is not a JSON object", file.c_str());
        return nullptr;
    }
    LayoutFields top(*doc, file, "(file)");
    auto version = top.integer("version");
    if (!version || *version != LayoutLoader::kFormatVersion) {
        log("LayoutLoader: \"%s\": field \"version\" must be %d", file.c_str(), LayoutLoader::kFormatVersion);
        return nullptr;
    }
    top.size("designSize");  // for the author; scenes scale to the screen themselves
    bool hasRoot = top.value("root") != nullptr;
    top.reportUnknown();
    if (!hasRoot) {
        log("LayoutLoader: \"%s\": field \"root\" is missing", file.c_str());
        return nullptr;
    }
    return doc;
}

Node* build(const rapidjson::Document& doc, const std::string& file) {
    Node* node = TreeBuilder(file).build(doc["root"], "root", 0);
    if (!node) log("LayoutLoader: \"%s\": the root could not be built", file.c_str());
    return node;
}

// Layout files parsed in this process, by full path, with the size and time of the file read: a
// scene opened again builds from the tree it parsed before, unless the file has changed since.
struct CachedLayout {
    std::uintmax_t size;
    std::filesystem::file_time_type written;
    ParsedLayout doc;
};

std::unordered_map<std::string, CachedLayout>& layoutCache() {
    static std::unordered_map<std::string, CachedLayout> cache;
    return cache;
}

// The file's size and time, or false when it cannot be read (it is then not cached).
bool stamp(const std::string& fullPath, std::uintmax_t& size, std::filesystem::file_time_type& written) {
    std::error_code ec;
    size = std::filesystem::file_size(fullPath, ec);
    if (ec) return false;
    written = std::filesystem::last_write_time(fullPath, ec);
    return !ec;
}

}  // namespace

Node* LayoutLoader::loadFile(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(file);
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    const bool stamped = !fullPath.empty() && stamp(fullPath, size, written);
    auto& cache = layoutCache();
    if (stamped) {
        auto it = cache.find(fullPath);
        if (it != cache.end() && it->second.size == size && it->second.written == written)
            return build(*it->second.doc, file);
    }
    auto text = files->readFile(file);
    if (!text) {
        log("LayoutLoader: file \"%s\" not found", file.c_str());
        return nullptr;
    }
    ParsedLayout doc = parse(*text, file);
    if (!doc) return nullptr;
    // Stamped before the read: a file changed in between is read again next time.
    if (stamped) cache[fullPath] = CachedLayout{size, written, doc};
    return build(*doc, file);
}

void LayoutLoader::purgeCache() { layoutCache().clear(); }

ui::Widget* LayoutLoader::loadWidgetFile(const std::string& file) {
    Node* root = loadFile(file);
    if (!root) return nullptr;
    auto* widget = dynamic_cast<ui::Widget*>(root);
    if (!widget) log("LayoutLoader: \"%s\": the root is not a widget", file.c_str());
    return widget;  // a plain root is autoreleased and goes with the frame
}

Node* LayoutLoader::loadText(const std::string& text, const std::string& file) {
    ParsedLayout doc = parse(text, file);
    return doc ? build(*doc, file) : nullptr;
}

}  // namespace engine
