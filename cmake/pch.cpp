// Anchor of a layer's precompiled Qt headers for the libraries.
