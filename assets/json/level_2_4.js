[
  {"time": 2,  "monsterId": 15, "count": 1,  "timeInterval": 0,    "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_2"]},
  {"time": 6,  "monsterId": 3,  "count": 11, "timeInterval": 0.5,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_2"]},
  {"time": 14, "monsterId": 7,  "count": 6,  "timeInterval": 1,    "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_3"]},
  {"time": 20, "monsterId": 6,  "count": 11, "timeInterval": 0.45, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_b"]},
  {"time": 31, "monsterId": 15, "count": 1,  "timeInterval": 0,    "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_3"]},
  {"time": 35, "monsterId": 14, "count": 8,  "timeInterval": 0.8,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_3"]},
  {"time": 41, "monsterId": 7,  "count": 8,  "timeInterval": 1,    "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_1"]},
  {"time": 46, "monsterId": 6,  "count": 13, "timeInterval": 0.4,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_c"]},
  {"time": 50, "monsterId": 32, "count": 1,  "timeInterval": 0,    "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_2"]},
  {"time": 61, "monsterId": 31, "count": 1,  "timeInterval": 0,    "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_3"]},
  {"time": 62, "monsterId": 15, "count": 1,  "timeInterval": 0,    "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_4"]},
  {"time": 64, "monsterId": 15, "count": 1,  "timeInterval": 0,    "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_2"]},
  {"time": 68, "monsterId": 3,  "count": 19, "timeInterval": 0.5,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_4"]},
  {"time": 72, "monsterId": 22, "count": 8,  "timeInterval": 0.8,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_2"]},
  {"time": 77, "monsterId": 3,  "count": 15, "timeInterval": 0.5,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_1"]},
  {"time": 83, "monsterId": 6,  "count": 18, "timeInterval": 0.3,  "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["2_4_a"]}
]
