#pragma once

#include "engine/core/Object.h"
#include "libQel/base/Listener.h"

#include <map>
#include <string>

namespace qel {

/// What the loader knows of one sprite sheet.
struct AsyncLoadFile {
    /// Empty until it has been asked for.
    std::string texturePath;
    /// A weight that is only kept for the caller; progress goes by the number of sheets.
    float fileSize = 0.0f;
};

/// Loads the pictures of several sprite sheets in the background and, once the last has arrived,
/// puts all their frames into the frame cache. It stays alive while pictures are on their way.
class CSpriteFrameAsyncLoader : public engine::Object {
public:
    static CSpriteFrameAsyncLoader* create() { return engine::create<CSpriteFrameAsyncLoader>(); }

    /// Gets the share that has arrived of all the pictures it was ever asked for.
    void onProgress(auto... listener) { m_onProgress = {listener...}; }
    void onFinish(auto... listener) { m_onFinish = {listener...}; }

    void addAsyncLoadFile(const std::string& name, float fileSize = 0.0f) {
        m_files[name] = {{}, fileSize};
    }
    /// Starts on every sheet that was added.
    void asyncLoad();
    /// Starts on one sheet's picture. Its frames are cached only if the sheet was added.
    void asyncLoadFile(const std::string& name);

private:
    void asyncLoadFileCallBack();

    /// By the name of the sheet.
    std::map<std::string, AsyncLoadFile> m_files;
    ValueHandler m_onProgress;
    Listener<> m_onFinish;
    int m_iRequestedCount = 0;
    int m_iLoadedCount = 0;
};

} // namespace qel
