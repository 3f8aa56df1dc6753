// Scenes of the build are registered here (filled in with the scenes).
