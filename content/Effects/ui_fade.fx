// The black between two screens, as dense as its vertex alpha.
texture tex0

pass
    blend zero invsrcalpha
    color vertex
    alpha vertex
