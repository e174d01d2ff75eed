/// Decoding assets on worker threads, so that many large files are decoded side by side.
#pragma once

#include "engine/assets/assets.h"

namespace qf::Assets {

namespace detail {
void FindOnWorker(const std::string& key, std::type_index type, Decoder decode,
                  std::function<void(Ref<void>)> found);
}  // namespace detail

/// Like `Find`, for an asset whose `FromAsset` reads its file alone, such as a picture. Answers at once
/// from the cache, otherwise in a later frame; with null, after logging why, when the asset is missing or
/// broken. Loads of one key that overlap share one decoding.
template <class T>
void FindOnWorker(const std::string& key, Owner owner, std::function<void(Ref<T>)> found) {
    const detail::Decoder decode = [](const AssetFile& file) -> Ref<void> { return T::FromAsset(file); };
    detail::FindOnWorker(key, typeid(T), decode, Guarded(std::move(owner), [found](const Ref<void>& asset) {
                             found(std::static_pointer_cast<T>(asset));
                         }));
}

}  // namespace qf::Assets
