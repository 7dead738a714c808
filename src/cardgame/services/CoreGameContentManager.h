#pragma once

// Base of the framework's content assets (editor-set data of the table).
class CoreGameContentManager {
public:
    virtual ~CoreGameContentManager() = 0;
};

inline CoreGameContentManager::~CoreGameContentManager() = default;
