TRACKS = []
