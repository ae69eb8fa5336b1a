// Operations a routine waits on while the bundle manager loads a bundle (with its dependencies)
// and then an asset from it. The manager advances every operation once per frame through Update;
// an operation stays in its list while Update returns true.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Routines/AsyncOperation.h"

namespace Velmo::AssetBundles {

class AssetBundleManager;

class AssetBundleLoadOperation : public Engine::AsyncOperation {
public:
    std::string BundleName;
    std::string Error;

    bool isDone() const override { return IsDone(); }
    bool keepWaiting() const { return !IsDone(); }
    virtual bool IsDone() const = 0;
    // The operation's own step; true keeps it in the manager's list.
    virtual bool Update() = 0;

protected:
    explicit AssetBundleLoadOperation(AssetBundleManager& manager, std::string bundleName)
        : BundleName(std::move(bundleName)), m_Manager(&manager) {}
    AssetBundleManager* m_Manager;
};

// Done when the bundle and its dependencies are loaded, or on an error.
class AssetBundlePreDownloadOperation final : public AssetBundleLoadOperation {
public:
    AssetBundlePreDownloadOperation(AssetBundleManager& manager, std::string bundleName)
        : AssetBundleLoadOperation(manager, std::move(bundleName)) {}
    bool IsDone() const override { return isDone_; }
    bool Update() override;

private:
    bool isDone_ = false;
};

// One asset of a bundle, or every asset of it.
class AssetBundleLoadAssetOperationBase : public AssetBundleLoadOperation {
public:
    std::string AssetName;
    uint32_t ID = 0;
    bool Multiple = false;

    bool IsDone() const override;
    bool Update() override;
    std::string ToString() const;

    // The loaded asset once done (none on an error or before).
    std::shared_ptr<Engine::Asset> GetAssetUntyped() const;
    std::vector<std::shared_ptr<Engine::Asset>> GetAllAssetsUntyped() const;

    static uint32_t IDGererator;

protected:
    AssetBundleLoadAssetOperationBase(AssetBundleManager& manager, std::string bundleName, std::string assetName,
                                      bool multiple);

private:
    std::shared_ptr<Engine::AsyncOperation> Request;
    mutable bool m_ErrorLogged = false;
};

template <class T>
class AssetBundleLoadAssetOperation final : public AssetBundleLoadAssetOperationBase {
public:
    AssetBundleLoadAssetOperation(AssetBundleManager& manager, std::string bundleName, std::string assetName,
                                  bool multiple)
        : AssetBundleLoadAssetOperationBase(manager, std::move(bundleName), std::move(assetName), multiple) {}

    // None unless done and the asset is a T.
    std::shared_ptr<T> GetAsset() const { return std::dynamic_pointer_cast<T>(GetAssetUntyped()); }
    // The loaded assets that are T.
    std::vector<std::shared_ptr<T>> GetAllAssets() const {
        std::vector<std::shared_ptr<T>> out;
        for (auto& asset : GetAllAssetsUntyped())
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        return out;
    }
};

}  // namespace Velmo::AssetBundles
