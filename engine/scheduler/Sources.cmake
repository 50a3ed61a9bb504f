list(APPEND VARN_ENGINE_CORE_SOURCES
    scheduler/Scheduler.cpp
)
