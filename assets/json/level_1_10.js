[
  {"time": 2,  "monsterId": 2,  "count": 11, "timeInterval": 0.45, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_a"]},
  {"time": 8,  "monsterId": 2,  "count": 11, "timeInterval": 0.45, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_b"]},
  {"time": 13, "monsterId": 4,  "count": 4,  "timeInterval": 1.2,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_3"]},
  {"time": 18, "monsterId": 12, "count": 6,  "timeInterval": 0.95, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_c"]},
  {"time": 24, "monsterId": 1,  "count": 10, "timeInterval": 0.6,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_5"]},
  {"time": 35, "monsterId": 18, "count": 2,  "timeInterval": 3,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_4"]},
  {"time": 38, "monsterId": 2,  "count": 10, "timeInterval": 0.6,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_c"]},
  {"time": 44, "monsterId": 5,  "count": 3,  "timeInterval": 1.6,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_2"]},
  {"time": 48, "monsterId": 11, "count": 3,  "timeInterval": 1.5,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_6"]},
  {"time": 53, "monsterId": 28, "count": 1,  "timeInterval": 0,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_3"]},
  {"time": 56, "monsterId": 29, "count": 1,  "timeInterval": 0,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_4"]},
  {"time": 66, "monsterId": 12, "count": 8,  "timeInterval": 0.95, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_a"]},
  {"time": 68, "monsterId": 2,  "count": 20, "timeInterval": 0.4,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_b"]},
  {"time": 74, "monsterId": 18, "count": 3,  "timeInterval": 2,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_3"]},
  {"time": 77, "monsterId": 8,  "count": 13, "timeInterval": 0.45, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_1"]},
  {"time": 80, "monsterId": 12, "count": 7,  "timeInterval": 0.85, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_c"]},
  {"time": 84, "monsterId": 2,  "count": 16, "timeInterval": 0.4,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["1_10_a"]}
]
