/*
 * Sorts asset paths by where they are loaded from and turns bundle loads into plain asset
 * requests. The templated loads in the header test a path with IsResourcesPath first and ask
 * CheckSource only about the others, so a built-in resource loads whatever source is set.
 * LoadRequestAsync makes its own choice from the source setting and the bundle root, then polls
 * the bundle operation from a frame task until it can complete the request.
 */
#include "app/Assets/AssetLoader.h"

#include "app/Bundles/AssetBundleManager.h"
#include "app/GData.h"
#include "core/Loggers/Logger.h"
#include "core/Text/Format.h"
#include "engine/Scene/Scene.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool AssetLoader::StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    return true;
}

bool AssetLoader::IsResourcesPath(std::string_view path) {
    constexpr std::string_view needle = "/resources/";
    // Adding to i instead of subtracting the sizes keeps a path shorter than the needle from
    // wrapping the unsigned bound; such a path just skips the loop. "Assets/Resources/icon"
    // matches at i = 6.
    for (size_t i = 0; i + needle.size() <= path.size(); ++i)
        if (StartsWithIgnoreCase(path.substr(i), needle)) return true;
    return false;
}

std::string AssetLoader::WithoutExtension(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot counts only after the last slash and not right behind it: "ui/icon.png" has its slash
    // at 2 and its dot at 7 and becomes "ui/icon", while "v1.2/icon" and "ui/.icon" stay whole.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1))
        path = path.substr(0, dot);
    return std::string(path);
}

void AssetLoader::CheckSource(const std::string& assetPath, bool all) {
    ServerOption* option = ServerOption::Instance();
    if (!option) throw Velmo::InvalidOperationException("Call LoadAsync without a ServerOption in the scene.");
    switch (option->AssetLoaderSource) {
    case AssetSource::AssetBundleUrl: return;
    case AssetSource::AssetDatabase:
        throw Velmo::InvalidOperationException(all ? "Call LoadAllAsync with ServerOption.Instance.AssetLoaderSource "
                                                     "is AssetSource.AssetDatabase at non-editor."
                                                   : "Call LoadAsync with ServerOption.Instance.AssetLoaderSource is "
                                                     "AssetSource.AssetDatabase at non-editor.");
    }
    // Reached only by a source value that is neither of the two cases above.
    throw Velmo::ArgumentOutOfRangeException(std::string(all ? "Unknow AssetLoaderSource Type Of LoadAllAsync: "
                                                             : "Unknow AssetLoaderSource Type Of LoadAsync: ") +
                                                 assetPath,
                                             "AssetLoaderSource");
}

std::shared_ptr<Velmo::Engine::AssetRequest> AssetLoader::LoadRequestAsync(const std::string& assetPath) {
    using Velmo::Engine::Asset;
    const ServerOption* option = ServerOption::Instance();
    // Without a ServerOption the path goes to the catalogue instead of throwing as CheckSource
    // would.
    const bool fromBundles = option && option->AssetLoaderSource == AssetSource::AssetBundleUrl &&
                             StartsWithIgnoreCase(assetPath, GData::AssetBundlePath);
    if (!fromBundles) return Velmo::Engine::AssetCatalogue::instance().loadAsync(assetPath);
    std::shared_ptr<LoadAssetOperation<Asset>> operation = LoadAsync<Asset>(assetPath);
    auto request = std::make_shared<Velmo::Engine::AssetRequest>();
    Velmo::Engine::Scene* scene = Velmo::Engine::Scene::current();
    if (!scene) throw Velmo::InvalidOperationException("AssetLoader.LoadRequestAsync needs a running scene.");
    // Polled at the start of each frame; the bundle manager advances the operation in between.
    scene->addFrameTask([operation, request, assetPath] {
        // True keeps the task for another frame; the false at the end drops it once the request is
        // complete.
        if (operation->keepWaiting()) return true;
        std::shared_ptr<Asset> asset = operation->GetAsset();
        std::string error;
        if (!asset) {
            // The cast gives null when LoadAsync took the path for a built-in resource, so the
            // error test and the bundle name below both allow for it.
            const auto* bundle = dynamic_cast<const BundleLoadAssetOperation<Asset>*>(operation.get());
            if (bundle && !bundle->ABOP->Error.empty()) {
                error = bundle->ABOP->Error;
                Velmo::Loggers::Logger::Instance().Warning("The asset {0} did not load: {1}", assetPath, error);
            } else {
                // The bundle's reference stays with the caller, who gives it back by the path.
                error = Velmo::Text::Format("The asset {0} is not in the bundle {1}.", assetPath,
                                            bundle ? bundle->ABOP->BundleName : std::string());
                Velmo::Loggers::Logger::Instance().Warning(error);
            }
        }
        request->complete(std::move(asset), std::move(error));
        return false;
    });
    return request;
}
