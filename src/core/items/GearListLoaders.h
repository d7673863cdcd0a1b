#pragma once

#include "core/assets/AssetListLoader.h"
#include "core/items/ItemDescriptors.h"

namespace Zorbel {

using JawDescriptorList = std::vector<engine::AssetReference<JawDescriptor>>;
using BeamDescriptorList = std::vector<engine::AssetReference<BeamDescriptor>>;

/// Loads the descriptors of all jaws.
class JawAssetListLoader : public AssetListLoaderT<JawDescriptor> {
public:
    using AssetListLoaderT::AssetListLoaderT;
    void LoadJaws() { LoadItems(); }
};

/// Loads the descriptors of all beams.
class BeamAssetListLoader : public AssetListLoaderT<BeamDescriptor> {
public:
    using AssetListLoaderT::AssetListLoaderT;
    void LoadBeams() { LoadItems(); }
};

/// The jaws in the order of the shop. Loading starts when the loader is made.
class IJawListLoader {
public:
    virtual ~IJawListLoader() = default;
    virtual const LoadedAssets<IJawDescriptor>& LoadedJawList() const = 0;
    /// Completes, without a value, once the list has been published.
    virtual rx::Observable<> LoadingSuccess() const = 0;
};

/// The beams in the order of the shop. Loading starts when the loader is made.
class IBeamListLoader {
public:
    virtual ~IBeamListLoader() = default;
    virtual const LoadedAssets<IBeamDescriptor>& LoadedBeamList() const = 0;
    /// Completes, without a value, once the list has been published.
    virtual rx::Observable<> LoadingSuccess() const = 0;
};

/// Starts a `JawAssetListLoader` and publishes what it loads.
class JawListLoader final : public IJawListLoader {
public:
    explicit JawListLoader(JawAssetListLoader& loader) : jaws_(loader) { loader.LoadJaws(); }

    const LoadedAssets<IJawDescriptor>& LoadedJawList() const override { return jaws_.List(); }
    rx::Observable<> LoadingSuccess() const override { return jaws_.Published(); }

private:
    LoadedListRelay<IJawDescriptor> jaws_;
};

/// Starts a `BeamAssetListLoader` and publishes what it loads.
class BeamListLoader final : public IBeamListLoader {
public:
    explicit BeamListLoader(BeamAssetListLoader& loader) : beams_(loader) { loader.LoadBeams(); }

    const LoadedAssets<IBeamDescriptor>& LoadedBeamList() const override { return beams_.List(); }
    rx::Observable<> LoadingSuccess() const override { return beams_.Published(); }

private:
    LoadedListRelay<IBeamDescriptor> beams_;
};

} // namespace Zorbel
