// The one entry point through which windows, cells and effects load assets by path: paths that
// name a built-in resource ("assets/resources/..." in any case) go to the catalogue of built-in
// resources, every other path to the bundle manager when assets come from bundles. The interface
// kit's loads come here too, as plain asset requests (LoadRequestAsync).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Bundles/AssetBundleManager.h"
#include "app/Config/ServerOption.h"
#include "core/System/Errors.h"
#include "engine/Assets/AssetCatalogue.h"

class AssetLoader {
public:
    template <class T>
    class LoadAssetOperation : public Velmo::Engine::AsyncOperation {
    public:
        bool isDone() const override { return !keepWaiting(); }
        virtual bool keepWaiting() const = 0;
        virtual std::shared_ptr<T> GetAsset() const = 0;
        virtual std::vector<std::shared_ptr<T>> GetAllAssets() const = 0;
    };

    template <class T>
    class ResourcesLoadAssetOperation final : public LoadAssetOperation<T> {
    public:
        static constexpr std::string_view Prefix = "assets/resources/";

        ResourcesLoadAssetOperation(std::string_view assetPath, bool loadAll) : LoadAll(loadAll) {
            if (!StartsWithIgnoreCase(assetPath, Prefix))
                throw Velmo::ArgumentException("Resources API Require AssetPath Prefix: assets/resources/");
            ResourcesPath = WithoutExtension(assetPath.substr(Prefix.size()));
            if (!LoadAll) Request = Velmo::Engine::AssetCatalogue::instance().loadAsync(ResourcesPath);
        }

        bool keepWaiting() const override { return !LoadAll && !Request->isDone(); }
        std::shared_ptr<T> GetAsset() const override {
            if (LoadAll) throw Velmo::InvalidOperationException("GetAsset can't for load all operate.");
            const auto& asset = Request->asset();
            if (!asset) return nullptr;
            auto typed = std::dynamic_pointer_cast<T>(asset);
            if (!typed) throw Velmo::InvalidCastException("The resource '" + ResourcesPath + "' has another type.");
            return typed;
        }
        std::vector<std::shared_ptr<T>> GetAllAssets() const override {
            if (!LoadAll) throw Velmo::InvalidOperationException("GetAllAssets only for load all operate.");
            std::vector<std::shared_ptr<T>> out;
            if (auto typed = Velmo::Engine::AssetCatalogue::instance().load<T>(ResourcesPath))
                out.push_back(std::move(typed));
            return out;
        }

        std::shared_ptr<Velmo::Engine::AssetRequest> Request;
        bool LoadAll = false;
        std::string ResourcesPath;
    };

    template <class T>
    class BundleLoadAssetOperation final : public LoadAssetOperation<T> {
    public:
        explicit BundleLoadAssetOperation(std::shared_ptr<Velmo::AssetBundles::AssetBundleLoadAssetOperation<T>> abop)
            : ABOP(std::move(abop)) {}
        bool keepWaiting() const override { return ABOP->keepWaiting(); }
        std::shared_ptr<T> GetAsset() const override { return ABOP->GetAsset(); }
        std::vector<std::shared_ptr<T>> GetAllAssets() const override { return ABOP->GetAllAssets(); }
        std::string ToString() const { return ABOP->ToString(); }

        std::shared_ptr<Velmo::AssetBundles::AssetBundleLoadAssetOperation<T>> ABOP;
    };

    // Contains "/resources/" anywhere, ignoring case.
    static bool IsResourcesPath(std::string_view path);

    template <class T>
    static std::shared_ptr<LoadAssetOperation<T>> LoadAsync(const std::string& assetPath) {
        return Load<T>(assetPath, false);
    }
    template <class T>
    static std::shared_ptr<LoadAssetOperation<T>> LoadAllAsync(const std::string& assetPath) {
        return Load<T>(assetPath, true);
    }

    // The interface kit's load: a path below the bundle root, while assets come from bundles, loads
    // through the bundle manager and so takes the bundle reference that releasing the path gives
    // back; any other path is a built-in resource of the catalogue, named without a prefix (also
    // every path while assets come from the editor's database). A bundle asset that cannot be had
    // finishes the request with nothing, logged with its path; the reference stays taken, for the
    // caller to give back like any other (the window loader does when no window opens).
    static std::shared_ptr<Velmo::Engine::AssetRequest> LoadRequestAsync(const std::string& assetPath);

private:
    static bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
    static std::string WithoutExtension(std::string_view path);
    // Throws for a source other than bundles.
    static void CheckSource(const std::string& assetPath, bool all);

    template <class T>
    static std::shared_ptr<LoadAssetOperation<T>> Load(const std::string& assetPath, bool all) {
        if (assetPath.empty()) throw Velmo::ArgumentException("AssetPath is empty.");
        if (IsResourcesPath(assetPath)) return std::make_shared<ResourcesLoadAssetOperation<T>>(assetPath, all);
        CheckSource(assetPath, all);
        auto& manager = Velmo::AssetBundles::AssetBundleManager::Instance();
        return std::make_shared<BundleLoadAssetOperation<T>>(all ? manager.LoadAllAssetsAsync<T>(assetPath)
                                                                 : manager.LoadAssetAsync<T>(assetPath));
    }
};
