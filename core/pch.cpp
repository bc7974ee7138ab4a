// Anchor of the precompiled Qt headers shared by all targets.
