# The effects of the tiles and the table: faction lamps and the force field.
target_sources(varn_toolkit PRIVATE
    VarnForceField.cpp
    VarnLampContainer.cpp
)
