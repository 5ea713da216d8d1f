[
  {"time": 2,  "monsterId": 14, "count": 10, "timeInterval": 0.75, "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_3"]},
  {"time": 8,  "monsterId": 22, "count": 6,  "timeInterval": 0.95, "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_2"]},
  {"time": 14, "monsterId": 7,  "count": 9,  "timeInterval": 1,    "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_4"]},
  {"time": 21, "monsterId": 19, "count": 6,  "timeInterval": 0.85, "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_a"]},
  {"time": 33, "monsterId": 32, "count": 1,  "timeInterval": 0,    "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_3"]},
  {"time": 35, "monsterId": 15, "count": 2,  "timeInterval": 3,    "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_2"]},
  {"time": 39, "monsterId": 23, "count": 2,  "timeInterval": 2,    "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_5"]},
  {"time": 44, "monsterId": 7,  "count": 6,  "timeInterval": 1,    "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_3"]},
  {"time": 49, "monsterId": 3,  "count": 12, "timeInterval": 0.5,  "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_1"]},
  {"time": 54, "monsterId": 6,  "count": 11, "timeInterval": 0.4,  "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_b"]},
  {"time": 66, "monsterId": 31, "count": 2,  "timeInterval": 3,    "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_2", "2_11_3"]},
  {"time": 69, "monsterId": 15, "count": 5,  "timeInterval": 1.8,  "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_2", "2_11_3"]},
  {"time": 73, "monsterId": 22, "count": 8,  "timeInterval": 0.9,  "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_4"]},
  {"time": 79, "monsterId": 23, "count": 5,  "timeInterval": 1.2,  "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_1"]},
  {"time": 83, "monsterId": 19, "count": 8,  "timeInterval": 0.8,  "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_c"]},
  {"time": 87, "monsterId": 23, "count": 5,  "timeInterval": 1.2,  "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_5"]},
  {"time": 92, "monsterId": 3,  "count": 20, "timeInterval": 0.3,  "monsterLevel": 11, "monsterGrade": 0, "monsterType": 1, "path": ["2_11_2", "2_11_3"]}
]
